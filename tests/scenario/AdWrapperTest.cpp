// The ad wrapper on the simulated network in the real game: the banner, the
// interstitial, the rewarded video's overlay, the host's video results, the
// watchdog, and the child-directed mode from the stored age.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "ads/ADLoading.h"
#include "ads/ADScript.h"
#include "ads/SDKCallBack.h"
#include "board/GamePlayManager.h"
#include "data/GameDataManager.h"
#include "flow/GameManager.h"
#include "support/GameDriver.h"

namespace {

using EAdName = GAEvent::EAdName;

// Every test starts here: the network's behaviour and the stored age are fixed before the game
// boots, and Settle brings it to rest, so that the test's own calls are the first thing to happen
// after start-up.
std::unique_ptr<GameDriver> Boot(qv::AdBehaviour ads, std::optional<int> storedAge = std::nullopt) {
  DriverOptions options;
  options.ads = ads;
  options.storedData = [storedAge](qv::PreferenceStore& prefs) {
    // With no age given the key stays absent, which is a different case from a stored 0.
    if (storedAge) prefs.SetInt("userage", *storedAge);
  };
  auto driver = std::make_unique<GameDriver>(options);
  // An ASSERT cannot be used in a function that returns a value, so a failed boot is recorded here
  // and the test still goes on.
  EXPECT_TRUE(driver->booted());
  driver->Settle();
  return driver;
}

ADScript& Ads() { return *ADScript::Instance(); }
// A null instance means that no overlay is up, so a test must check this before it reads anything
// through ADLoading::instance.
bool OverlayShows() { return ADLoading::instance.get() != nullptr; }

TEST(AdWrapperTest, TheBannerShowsOnceAndAgainAfterTheNetworkRemovedIt) {
  auto driver = Boot(qv::AdBehaviour::Fill);
  Ads().ShowBannerAD();
  Ads().ShowBannerAD();
  // The count runs over the driver's whole log, so it stays at 1 after the second call and reaches
  // 2 further down only through another show.
  EXPECT_EQ(driver->CountLines("ShowBannerAD call   hengFuAD"), 1);
  EXPECT_TRUE(driver->engine().ads.showing().banner);
  driver->engine().ads.CloseBanner();  // the network takes it down
  driver->RunFrames(1);
  EXPECT_EQ(driver->CountLines("ActionForSdkBannerRemove"), 1);
  Ads().ShowBannerAD();
  EXPECT_EQ(driver->CountLines("ShowBannerAD call   hengFuAD"), 2) << "the next game start shows it again";
}

TEST(AdWrapperTest, WithAdsOffNoBannerOrInterstitialShowsAndTheInterstitialsCallbackNeverRuns) {
  auto driver = Boot(qv::AdBehaviour::Fill);
  GameDataManager::Instance()->m_AD = false;
  Ads().RefreshAdState();
  bool ran = false;
  Ads().ShowFullAd([&ran] { ran = true; });
  Ads().ShowBannerAD();
  // A second passes before the checks, so that an ad or a callback that comes late would still be
  // caught.
  driver->RunSeconds(1);
  EXPECT_FALSE(ran);
  EXPECT_FALSE(driver->engine().ads.showing().interstitial);
  EXPECT_FALSE(driver->engine().ads.showing().banner);
}

TEST(AdWrapperTest, AnInterstitialRunsItsCallbackOnceItIsClosed) {
  auto driver = Boot(qv::AdBehaviour::Fill);
  // A counter, where a flag would hide a callback that ran twice.
  int ran = 0;
  Ads().ShowFullAd([&ran] { ++ran; });
  driver->RunSeconds(1);
  EXPECT_TRUE(driver->engine().ads.showing().interstitial);
  EXPECT_EQ(ran, 0) << "it waits for the player";
  driver->engine().ads.CloseInterstitial();
  driver->RunFrames(2);
  EXPECT_EQ(ran, 1);
}

TEST(AdWrapperTest, AVideoClosedBeforeItsResultWaitsBehindTheLabelLessOverlayForIt) {
  auto driver = Boot(qv::AdBehaviour::Fill);
  // Empty means no answer yet, which a plain bool could not tell from a video that was not
  // watched.
  std::optional<bool> heard;
  Ads().ShowRewardAD([&heard](bool watched) { heard = watched; });
  EXPECT_TRUE(OverlayShows()) << "the overlay with its countdown while the video is prepared";
  driver->RunFrames(2);
  EXPECT_FALSE(OverlayShows()) << "the video opened";
  // The viewer closes it before its end; the network's word follows.
  Ads().ActionForSdkRewardDidClose();
  driver->RunFrames(1);
  ASSERT_TRUE(OverlayShows());
  EXPECT_FALSE(ADLoading::instance->showStrLabel->gameObject().activeSelf()) << "no countdown label";
  Ads().ActionForSdkRewardDidGiven();
  driver->RunFrames(1);
  EXPECT_EQ(heard, true);
  EXPECT_FALSE(OverlayShows());
}

TEST(AdWrapperTest, AVideoThatNeverAnswersIsGivenUpByItsOverlayAfter21Seconds) {
  auto driver = Boot(qv::AdBehaviour::NoFill);
  std::optional<bool> heard;
  bool gaveUp = false;
  // The first callback takes the result, the second runs on giving up; the test expects the second
  // alone.
  Ads().ShowRewardAD([&heard](bool watched) { heard = watched; }, [&gaveUp] { gaveUp = true; });
  // 20.5 s is just short of the limit, and the overlay still stands with its countdown at 0; the
  // further second makes 21.5 s, past it.
  driver->RunSeconds(20.5);
  ASSERT_TRUE(OverlayShows());
  EXPECT_EQ(ADLoading::instance->showStrLabel->text, "Preparing Ads\u2026" "0");
  driver->RunSeconds(1);
  EXPECT_FALSE(OverlayShows());
  EXPECT_TRUE(gaveUp);
  EXPECT_TRUE(driver->HasError("连接超时"));
  EXPECT_FALSE(heard.has_value()) << "the caller is not told; a later result would still reach it";
}

TEST(AdWrapperTest, TheHostsVideoResultsPayByTheAwaitedKindAndResetIt) {
  struct Row {
    const char* name;
    EAdName awaited;
    const char* message;
    int coins;  // paid
  };
  // The kind awaited decides the sum: a watched coins video pays 25, a watched doubling pays
  // GetMoney once more, here 12, and a failed video of either kind pays 0.
  const Row rows[] = {
      {"coins watched", EAdName::overVideo, "OnRewardedVideoFinishCallBack", 25},
      {"coins failed", EAdName::overVideo, "OnRewardedVideoFailCallBack", 0},
      {"doubling watched", EAdName::doubleVideo, "OnRewardedVideoFinishCallBack", 12},
      {"doubling failed: only logged", EAdName::doubleVideo, "OnRewardedVideoFailCallBack", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto driver = Boot(qv::AdBehaviour::Instant);
    GameManager& flow = *GameManager::Instance();
    GameDataManager& data = *GameDataManager::Instance();
    // 12 differs from the 25 of a coins video, so paying by the wrong kind would show in the
    // balance.
    GamePlayManager::Instance()->GetMoney = 12;
    const int before = data.m_Money;
    flow.SetVideoType(row.awaited);
    driver->engine().host.Send(SDKCallBack::kHostName, row.message, "rewardAD");
    driver->RunFrames(1);
    EXPECT_EQ(data.m_Money, before + row.coins);
    EXPECT_EQ(flow.VideoType(), EAdName::unknow);
    EXPECT_EQ(flow.IsCallBack(), 2) << "the watchdog sees that a result came";
    EXPECT_TRUE(driver->ErrorLines().empty());
  }
}

TEST(AdWrapperTest, ADoublingVideoWithNoResultAtTheReturnIsSettledByTheWatchdogAndPaysNothing) {
  auto driver = Boot(qv::AdBehaviour::Never);
  GameManager& flow = *GameManager::Instance();
  GameDataManager& data = *GameDataManager::Instance();
  GamePlayManager::Instance()->GetMoney = 12;
  const int before = data.m_Money;
  flow.ShowVideo(EAdName::doubleVideo);
  driver->RunSeconds(2);  // the loading cover, then a video that opens and closes without a word
  EXPECT_TRUE(flow.ShowAd());
  EXPECT_EQ(flow.VideoType(), EAdName::doubleVideo);
  // The trip away and back is what settles the video: until here the awaited kind still stands,
  // two frames later it is unknow and the failure is logged.
  driver->app().loop().EnterBackground();
  driver->app().loop().EnterForeground();
  driver->RunFrames(2);
  EXPECT_TRUE(driver->HasError("SDKCallback.OnRewardedVideoFailCallBack 未知的VideoTypedoubleVideo"));
  EXPECT_EQ(flow.VideoType(), EAdName::unknow);
  EXPECT_FALSE(flow.ShowAd()) << "the next return is not held back";
  // Its result, should it come now, pays nothing.
  Ads().ActionForSdkRewardDidGiven();
  EXPECT_EQ(data.m_Money, before);
}

TEST(AdWrapperTest, TheStoredAgeSetsChildDirectedAdsAtEveryStart) {
  struct Row {
    std::optional<int> age;
    bool childDirected;
  };
  // 13 is the last age treated as a child's and 14 the first that is not; with no age stored the
  // ads are not child-directed.
  for (const Row& row : {Row{12, true}, Row{13, true}, Row{14, false}, Row{std::nullopt, false}}) {
    SCOPED_TRACE(row.age ? std::to_string(*row.age) : "no age");
    auto driver = Boot(qv::AdBehaviour::Instant, row.age);
    EXPECT_EQ(driver->engine().ads.childDirected(), row.childDirected);
    ASSERT_TRUE(driver->engine().ads.configuration().has_value());
    EXPECT_EQ(driver->engine().ads.configuration()->promotionChannel, "vantrel.Net");
    EXPECT_TRUE(driver->CountLines("Init Ok") == 1);
  }
}

}  // namespace
