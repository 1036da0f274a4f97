// The ad network's views: each ad shows and hides with the network, its
// buttons are the player's actions, and what shows takes the presses on it.
#include "platform/ads/AdNetworkViews.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "platform/render/CanvasMapping.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Raycast.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

namespace qv::test {
namespace {

using ::testing::ElementsAre;

// A 2 s video lasts 120 steps of the loop, which the step counts in the tests below rely on.
EngineOptions FillingNetwork() {
  EngineOptions options = HeadlessOptions();
  options.ads = AdBehaviour::Fill;
  options.adVideoSeconds = 2;
  return options;
}

// The loop over a scene whose whole canvas is a game button, with the views
// made after it, as the app makes them; the network's closing reports are
// written down.
class AdNetworkViewsTest : public ::testing::Test {
 protected:
  // The game's button covers the whole canvas, so a press that no ad takes adds to gameClicks.
  // loop_ is built on the engine and the scene and so is declared after both.
  AdNetworkViewsTest() : engine_(FillingNetwork()), scene_(std::make_unique<Scene>(engine_)), loop_(engine_, *scene_) {
    engine_.log.SetEcho(false);
    GameObject& game = scene_->CreateObject("Game");
    game.AddComponent<RectTransform>()->size = CanvasMapping::kDesignSize;
    game.AddComponent<Image>();
    game.AddComponent<Button>()->onClick.AddListener([this] { ++gameClicks; });
    AdNetworkViews::AddTo(*scene_);
    AdNetworkEvents events;
    auto note = [this](const char* name) { return [this, name] { reports.emplace_back(name); }; };
    events.bannerRemoved = note("bannerRemoved");
    events.interstitialClosed = note("interstitialClosed");
    events.rewardGiven = note("rewardGiven");
    events.rewardClosed = note("rewardClosed");
    events.rewardAbandoned = note("rewardAbandoned");
    engine_.ads.SetEvents(events);
  }
  // Takes the scene down while the other members still live. Left to declaration order, reports
  // and loop_ would go before it, though its button's listener points at this fixture and the loop
  // was built on it.
  ~AdNetworkViewsTest() override { scene_.reset(); }

  AdNetwork& network() { return engine_.ads; }
  GameObject& Object(const std::string& path) {
    GameObject* object = scene_->FindByPath(path);
    if (!object) ADD_FAILURE() << "no " << path;
    return *object;
  }
  bool Shown(const std::string& path) { return Object(path).activeInHierarchy(); }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) loop_.Step();
  }
  // The press and the release each get a step of their own, so one tap moves the game on by two
  // steps. Input takes screen positions, hence the mapping from design ones.
  void TapAt(Vec2 design) {
    const Vec2 screen = CanvasMapping(engine_.input.screenSize()).DesignToScreen(design);
    engine_.input.PointerDown(screen);
    loop_.Step();
    engine_.input.PointerUp(screen);
    loop_.Step();
  }
  // The rectangle's x and y need not be its centre, so half the size is added in the object's own
  // space before going to the world, whose coordinates TapAt takes as design ones.
  Vec2 CentreOf(const std::string& path) {
    const GameObject& object = Object(path);
    const Rect local = object.GetComponent<RectTransform>()->LocalRect();
    return object.LocalToWorld({local.x + local.w / 2, local.y + local.h / 2});
  }
  void Tap(const std::string& path) { TapAt(CentreOf(path)); }
  std::string Countdown() { return Object("AdNetwork/Video/Countdown/Text").GetComponent<Text>()->text; }

  Engine engine_;
  std::unique_ptr<Scene> scene_;
  FrameLoop loop_;
  std::vector<std::string> reports;
  int gameClicks = 0;
};

const char* const kViews[] = {"AdNetwork/Banner", "AdNetwork/Interstitial", "AdNetwork/Video"};

// The rows run on one fixture, so each starts by checking that the ad before it is gone. All three
// views are looked at after a request, which shows that an ad opens its own view and no other.
TEST_F(AdNetworkViewsTest, EachAdShowsWithTheNetworkAndItsButtonIsThePlayersAction) {
  struct Row {
    std::string name;
    std::function<void(AdNetwork&)> request;
    std::string view;
    std::string button;
    std::vector<std::string> reports;
  };
  const Row rows[] = {
      {"banner", [](AdNetwork& n) { n.ShowBanner("hengFuAD"); }, "AdNetwork/Banner", "AdNetwork/Banner/Close",
       {"bannerRemoved"}},
      {"interstitial", [](AdNetwork& n) { n.ShowInterstitial("autoAD"); }, "AdNetwork/Interstitial",
       "AdNetwork/Interstitial/Close", {"interstitialClosed"}},
      {"video skipped", [](AdNetwork& n) { n.ShowRewardedVideo("rewardAD"); }, "AdNetwork/Video",
       "AdNetwork/Video/Skip", {"rewardClosed", "rewardAbandoned"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    reports.clear();
    Steps(1);
    for (const char* view : kViews) EXPECT_FALSE(Shown(view)) << view << " before any ad";
    row.request(network());
    Steps(1);
    for (const char* view : kViews) EXPECT_EQ(Shown(view), view == row.view) << view;
    Tap(row.button);
    EXPECT_EQ(network().showing(), AdNetwork::Showing{});
    EXPECT_FALSE(Shown(row.view)) << "hidden in the step of the tap's release";
    // The skipped video needs both steps: its rewardAbandoned comes a step after its rewardClosed.
    Steps(2);
    EXPECT_EQ(reports, row.reports);
  }
  // The ads' buttons lie over the game's, so a tap that passed through one would be counted.
  EXPECT_EQ(gameClicks, 0);
}

// The count is rounded up: after 1 step 119/60 s, about 1.98, are left and read as 2; after 60
// steps 1 s is left; after 120 the reward is paid and the skip gives way to the close.
TEST_F(AdNetworkViewsTest, AVideoCountsDownThenSwapsItsSkipForAClose) {
  network().ShowRewardedVideo("rewardAD");
  Steps(1);
  EXPECT_EQ(Countdown(), "Reward in 2");
  EXPECT_TRUE(Shown("AdNetwork/Video/Skip"));
  EXPECT_FALSE(Shown("AdNetwork/Video/Close"));
  Steps(59);
  EXPECT_EQ(Countdown(), "Reward in 1");
  Steps(60);
  EXPECT_EQ(Countdown(), "Reward earned");
  EXPECT_FALSE(Shown("AdNetwork/Video/Skip"));
  EXPECT_TRUE(Shown("AdNetwork/Video/Close"));
  Tap("AdNetwork/Video/Close");
  Steps(2);
  EXPECT_FALSE(Shown("AdNetwork/Video"));
  EXPECT_THAT(reports, ElementsAre("rewardGiven", "rewardClosed"));
}

TEST_F(AdNetworkViewsTest, ACoverTakesEveryPressAndTheBannerThoseOnItsStrip) {
  struct Row {
    std::string name;
    std::function<void(AdNetwork&)> request;
    int middleClicks;  // of the game's button, by a tap in the middle of the screen
  };
  const Row rows[] = {
      {"interstitial", [](AdNetwork& n) { n.ShowInterstitial("autoAD"); }, 0},
      {"video", [](AdNetwork& n) { n.ShowRewardedVideo("rewardAD"); }, 0},
      {"banner", [](AdNetwork& n) { n.ShowBanner("hengFuAD"); }, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    gameClicks = 0;
    row.request(network());
    Steps(1);
    TapAt({0, 0});
    TapAt(CentreOf("AdNetwork/Banner") + Vec2{-200, 0});  // the strip, clear of its close mark
    // Under a cover both taps are swallowed. With the banner the first tap reaches the game and
    // the strip takes the second, so 1 click is counted and not 2.
    EXPECT_EQ(gameClicks, row.middleClicks);
    // Closing an ad that does not show does nothing, so the same three calls serve each row. The
    // step after them lets the view hide before the next tap.
    network().CloseInterstitial();
    network().CloseVideo();
    network().CloseBanner();
    Steps(1);
    TapAt({0, 0});
    EXPECT_EQ(gameClicks, row.middleClicks + 1) << "the game's again once the ad is closed";
  }
}

TEST_F(AdNetworkViewsTest, TheViewsStayAboveAnOverlayMadeAfterThem) {
  GameObject& overlay = scene_->CreateObject("OverlayCanvas");
  overlay.AddComponent<RectTransform>()->size = CanvasMapping::kDesignSize;
  overlay.AddComponent<Image>();
  network().ShowInterstitial("autoAD");
  // The overlay was made last and would cover the views; this step lets them move back to the end
  // of the root's children, where the last one is on top.
  Steps(1);
  const GameObject* hit = RaycastTopmost(scene_->root(), {0, 0});
  ASSERT_NE(hit, nullptr);
  EXPECT_TRUE(hit->IsDescendantOf(Object("AdNetwork/Interstitial"))) << hit->Path();
  EXPECT_EQ(scene_->root().children().back()->name(), "AdNetwork");
}

}  // namespace
}  // namespace qv::test
