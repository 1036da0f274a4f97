// What the ad network's views draw: nothing while no ad shows, one new frame
// for each change a player can see (an ad coming or going, the countdown's
// second), and covers over the whole screen, bars included.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "platform/ads/AdNetworkViews.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "render/RenderFixture.h"

namespace qv::test {
namespace {

constexpr double kStep = 1.0 / 60.0;

// The app's loop over a scene of one game picture, with the views over it,
// on a window of SDL's dummy video driver or headless.
class AdScreen {
 public:
  AdScreen(bool window, int width, int height) {
    if (window) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    EngineOptions options;
    options.headless = !window;
    options.memoryStore = true;
    options.windowWidth = width;
    options.windowHeight = height;
    options.ads = AdBehaviour::Fill;
    options.adVideoSeconds = 2;
    engine_ = std::make_unique<Engine>(options);
    engine_->log.SetEcho(false);
    engine_->log.SetCapture(true);
    engine_->renderer().SetClearColor({0, 0, 0, 1});
    scene_ = std::make_unique<Scene>(*engine_);
    loop_ = std::make_unique<FrameLoop>(*engine_, *scene_);
    GameObject& game = scene_->CreateObject("Game");
    game.AddComponent<RectTransform>()->size = CanvasMapping::kDesignSize;
    game.AddComponent<Image>()->color = {0, 1, 0, 1};
  }
  ~AdScreen() { scene_.reset(); }

  bool hasWindow() const { return engine_->renderer().window() != nullptr; }
  AdNetwork& network() { return engine_->ads; }
  Scene& scene() { return *scene_; }

  // Frames presented over this many frames of one display refresh each.
  int Presents(int frames) {
    const int64_t before = engine_->renderer().framesDrawn();
    for (int i = 0; i < frames; ++i) loop_->Frame(kStep);
    return static_cast<int>(engine_->renderer().framesDrawn() - before);
  }
  SpritePtr Picture() {
    loop_->Step();
    loop_->Render();
    return engine_->renderer().Capture();
  }

 private:
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<FrameLoop> loop_;
};

TEST(AdNetworkViewsRender, AnAdIsPresentedWhenItComesAndGoesAndItsCountdownOnceASecond) {
  AdScreen w(true, 180, 320);
  if (!w.hasWindow()) GTEST_SKIP() << "no dummy video driver here";
  w.Presents(4);
  AdNetworkViews::AddTo(w.scene());
  EXPECT_EQ(w.Presents(5), 0) << "no ad shows: the views draw nothing";

  w.network().ShowInterstitial("autoAD");
  EXPECT_EQ(w.Presents(5), 1);
  w.network().CloseInterstitial();
  EXPECT_EQ(w.Presents(5), 1);

  // Shown at once, then "Reward in 1" a second later, then "Reward earned"
  // with its Close, a second after that.
  w.network().ShowRewardedVideo("rewardAD");
  EXPECT_EQ(w.Presents(1), 1);
  EXPECT_EQ(w.Presents(58), 0) << "the countdown reads 2 all along";
  EXPECT_EQ(w.Presents(2), 1);
  EXPECT_EQ(w.Presents(55), 0);
  EXPECT_EQ(w.Presents(10), 1);
  EXPECT_EQ(w.Presents(30), 0) << "a paid video waits, still, for its close";
}

TEST(AdNetworkViewsRender, ACoverHidesTheWholeScreenAndTheBannerSitsOnItsBottomEdge) {
  // A tablet's shape: the canvas has bars at its sides.
  AdScreen w(false, 768, 1024);
  AdNetworkViews::AddTo(w.scene());
  const int bar = 20, middle = 384, bottom = 1023;
  SpritePtr idle = w.Picture();
  EXPECT_EQ(PixelOf(*idle, bar, 500).g, 0) << "the bars are not the game's";
  EXPECT_EQ(PixelOf(*idle, middle, bottom).g, 255) << "no banner yet";

  w.network().ShowBanner("hengFuAD");
  SpritePtr banner = w.Picture();
  EXPECT_GT(PixelOf(*banner, middle - 150, bottom).r, 200) << "the banner's light strip at the bottom";
  EXPECT_EQ(PixelOf(*banner, middle, 500).g, 255) << "the game shows above the banner";

  w.network().ShowInterstitial("autoAD");
  SpritePtr cover = w.Picture();
  for (const auto& [x, y] : {std::pair{bar, 500}, std::pair{middle, 5}, std::pair{middle, bottom}}) {
    const Rgba pixel = PixelOf(*cover, x, y);
    EXPECT_LT(pixel.g, 40) << x << "," << y << ": under the interstitial's dark cover";
    EXPECT_GT(pixel.b, 0) << x << "," << y << ": drawn, not the clear colour";
  }
}

}  // namespace
}  // namespace qv::test
