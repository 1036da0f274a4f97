// The simulated network's ads over the real game, as a player and the
// headless runner meet them: a click on their buttons through the runner,
// and no press under a cover reaching the game.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/ads/AdNetwork.h"
#include "platform/ui/RectTransform.h"
#include "support/GameDriver.h"

namespace {

using Json = nlohmann::json;

// Settles only a driver that booted and returns it either way, so each test asserts booted()
// before it touches the engine. Without a start mode the tests find the Home panel open; the
// shooting test passes 0.
std::unique_ptr<GameDriver> Boot(std::optional<int> startMode = std::nullopt) {
  DriverOptions options;
  options.ads = qv::AdBehaviour::Fill;
  options.startMode = startMode;
  options.storedData = [](qv::PreferenceStore& prefs) { prefs.SetInt("COURSE", 1); };
  auto driver = std::make_unique<GameDriver>(options);
  if (driver->booted()) driver->Settle();
  return driver;
}

// The last line the runner printed, a dump.
Json LastDump(const std::string& output) {
  // Skips trailing newlines first, or the search for the line's start would stop at the newline
  // that ends the output. For "ok\n{}\n", end is 4 and start is 2, so parsing begins at the brace.
  // Output that is empty or only newlines gives a null Json.
  const size_t end = output.find_last_not_of('\n');
  if (end == std::string::npos) return Json();
  const size_t start = output.rfind('\n', end);
  return Json::parse(output.substr(start == std::string::npos ? 0 : start + 1, end + 1));
}

// Adds half the size to the rectangle's own corner, since the local origin need not be its middle:
// {-50, -20, 100, 40} gives (0, 0). The object must have a RectTransform.
qv::Vec2 CentreOf(const qv::GameObject& object) {
  const qv::Rect local = object.GetComponent<qv::RectTransform>()->LocalRect();
  return object.LocalToWorld({local.x + local.w / 2, local.y + local.h / 2});
}

TEST(AdScreensTest, TheRunnerSkipsAVideoByItsButtonAndTheDumpSaysWhatShows) {
  auto driver = Boot();
  ASSERT_TRUE(driver->booted());
  driver->engine().ads.ShowRewardedVideo("rewardAD");
  Json shown = LastDump(driver->Play("frames 1\ndump"));
  EXPECT_EQ(shown["adShowing"]["video"], true);
  // One frame of a five-second video has run, leaving about 4.983. The tolerance is far below a
  // frame, so a count off by one frame fails.
  EXPECT_NEAR(shown["adShowing"]["videoSecondsLeft"].get<double>(), 5 - 1.0 / 60, 1e-4);

  EXPECT_EQ(driver->Play("click AdNetwork/Video/Close"),
            "line 1: AdNetwork/Video/Close is not shown: click AdNetwork/Video/Close\n")
      << "before the reward there is only the skip";
  const Json skipped = LastDump(driver->Play("click AdNetwork/Video/Skip\ndump"));
  EXPECT_EQ(skipped["adShowing"], Json::parse(R"({"banner":false,"interstitial":false,"video":false,"videoSecondsLeft":0})"));
  EXPECT_EQ(skipped["panels"], Json::parse(R"(["Home"])"));
}

TEST(AdScreensTest, APressUnderAnInterstitialReachesNoButtonOfTheGame) {
  auto driver = Boot();
  ASSERT_TRUE(driver->booted());
  driver->engine().ads.ShowInterstitial("autoAD");
  const std::string refused = driver->Play("frames 1\nclick Canvas/Panels/Home/Store");
  // Here the runner itself refuses the click. The tap below names only a point, so it tests the
  // game's own handling of the press.
  EXPECT_NE(refused.find("lands on AdNetwork/Interstitial"), std::string::npos) << refused;

  const qv::GameObject* store = driver->Find("Canvas/Panels/Home/Store");
  ASSERT_NE(store, nullptr);
  driver->Tap(CentreOf(*store));
  driver->Settle();
  EXPECT_EQ(LastDump(driver->Play("dump"))["panels"], Json::parse(R"(["Home"])")) << "the store did not open";

  // Empty output means neither click was refused. The store opening now shows that the cover
  // stopped the earlier tap.
  EXPECT_EQ(driver->Play("click AdNetwork/Interstitial/Close\nclick Canvas/Panels/Home/Store\nsettle"), "");
  EXPECT_EQ(LastDump(driver->Play("dump"))["panels"], Json::parse(R"(["Home","Store"])"));
}

// The board reads the pointer itself, not through a button: a shot under a
// cover must still miss it.
TEST(AdScreensTest, AShotUnderAVideoShootsNothingAndOneAboveTheBannerDoes) {
  auto driver = Boot(0);
  ASSERT_TRUE(driver->booted());
  driver->engine().ads.ShowRewardedVideo("rewardAD");
  // The baseline is taken with the video already up, so only the shot can account for a
  // difference.
  const Json before = LastDump(driver->Play("frames 1\ndump"));
  const Json under = LastDump(driver->Play("next 4\nshoot 2\nsettle\ndump"));
  EXPECT_EQ(under["columns"], before["columns"]);
  EXPECT_EQ(under["state"], before["state"]);

  driver->engine().ads.ShowBanner("hengFuAD");
  // Skipping the video leaves the banner as the only ad. The same shot as before must now change
  // the columns, which shows that the equality above was the video's doing.
  const Json shot = LastDump(driver->Play("click AdNetwork/Video/Skip\nshoot 2\nsettle\ndump"));
  EXPECT_EQ(shot["adShowing"]["banner"], true);
  EXPECT_NE(shot["columns"], before["columns"]) << "the banner takes only the presses on its strip";
}

}  // namespace
