#include <memory>
#include <string>
#include <vector>

#include "platform/FrameLoop.h"
#include "render/RenderFixture.h"

namespace qv::test {
namespace {

// A real window on SDL's dummy video driver (it draws into memory and, unlike
// the off-screen one, loads no EGL library, which leaks at exit): frames go through the
// window's frame texture and can still be read back after being shown. Only
// the software kind: the accelerated one differs by one flag, and on machines
// without a GPU it runs on a GL driver that leaks at exit.
TEST(WindowRenderer, DrawsIntoAResizableWindowAndCapturesTheShownFrame) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  {
    EngineOptions options;
    options.headless = true;  // the engine's own services stay quiet
    options.memoryStore = true;
    Engine engine(options);
    engine.log.SetEcho(false);
    engine.log.SetCapture(true);
    options.headless = false;
    options.renderer = RendererKind::Software;
    options.windowWidth = 225;
    options.windowHeight = 500;  // taller than 9:16: a 9:16 rectangle leaves bars above and below
    Renderer renderer(engine.log, engine.resources(), options);
    if (!renderer.window()) GTEST_SKIP() << "no off-screen video driver here";
    EXPECT_EQ(SDL_GetWindowFlags(renderer.window()) & SDL_WINDOW_RESIZABLE, SDL_WINDOW_RESIZABLE);
    EXPECT_EQ(renderer.outputSize(), (Vec2{225, 500}));
    EXPECT_FLOAT_EQ(renderer.mapping().scale(), 225.0f / 720.0f);

    Scene scene(engine);
    GameObject& object = scene.CreateObject("Red");
    object.AddComponent<RectTransform>()->size = {720, 1280};
    object.AddComponent<Image>()->color = {1, 0, 0, 1};
    renderer.SetClearColor({0, 0, 1, 1});
    renderer.Render(scene);
    SpritePtr frame = renderer.Capture();
    ASSERT_TRUE(frame);
    EXPECT_RGB(PixelOf(*frame, 112, 250), 255, 0, 0);  // the rectangle
    EXPECT_RGB(PixelOf(*frame, 112, 5), 0, 0, 255);    // the bar above it
    EXPECT_RGB(PixelOf(*frame, 112, 495), 0, 0, 255);  // and below
  }
}

// Hears the window's resizes, with the screen's size each time.
class ResizeListener : public Component {
 public:
  std::vector<Vec2> heard;

 protected:
  void OnScreenResized() override { heard.push_back(engine().input.screenSize()); }
};

// A window engine on SDL's dummy drivers, quiet; its window is empty where
// the driver cannot make one.
std::unique_ptr<Engine> DummyWindowEngine() {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  EngineOptions options;
  options.memoryStore = true;
  options.renderer = RendererKind::Software;
  options.windowWidth = 450;
  options.windowHeight = 800;
  auto engine = std::make_unique<Engine>(options);
  engine->log.SetEcho(false);
  return engine;
}

// The desktop window resized: the next frame tells the scene once, with the
// screen already at its new size, so the layout can follow it.
TEST(WindowRenderer, AResizedWindowIsToldToTheSceneOnce) {
  {
    const std::unique_ptr<Engine> owned = DummyWindowEngine();
    Engine& engine = *owned;
    if (!engine.renderer().window()) GTEST_SKIP() << "no off-screen video driver here";
    Scene scene(engine);
    auto* listener = scene.CreateObject("Listener").AddComponent<ResizeListener>();
    FrameLoop loop(engine, scene);
    loop.Frame(0.02);
    loop.Frame(0.02);
    EXPECT_TRUE(listener->heard.empty()) << "nothing while the window keeps its size";

    SDL_SetWindowSize(engine.renderer().window(), 360, 780);
    loop.Frame(0.02);
    loop.Frame(0.02);
    if (engine.renderer().outputSize() != Vec2{360, 780}) GTEST_SKIP() << "this video driver does not resize";
    ASSERT_EQ(listener->heard.size(), 1u);
    EXPECT_EQ(listener->heard[0], (Vec2{360, 780}));
    EXPECT_FLOAT_EQ(engine.renderer().mapping().canvasSize().y, 1560) << "a 9:19.5 canvas";
  }
}

// Hears the app's notifications in order.
class LifeListener : public Component {
 public:
  std::vector<std::string> heard;

 protected:
  void OnAppPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
  void OnAppFocus(bool focused) override { heard.push_back(focused ? "focus" : "blur"); }
};

// A phone runs no frame in the background: the frame that brings the app
// back measures the whole time away, and none of it is played.
TEST(WindowRenderer, TheFrameThatBringsTheAppBackPlaysNoneOfTheTimeAway) {
  {
    const std::unique_ptr<Engine> owned = DummyWindowEngine();
    Engine& engine = *owned;
    if (!engine.renderer().window()) GTEST_SKIP() << "no off-screen video driver here";
    Scene scene(engine);
    auto* listener = scene.CreateObject("Listener").AddComponent<LifeListener>();
    FrameLoop loop(engine, scene);
    loop.Frame(1.0 / 60);
    const int64_t before = engine.clock.frameCount();

    SDL_Event event{};
    event.type = SDL_APP_WILLENTERBACKGROUND;
    SDL_PushEvent(&event);
    loop.Frame(1.0 / 60);
    EXPECT_EQ(engine.clock.frameCount(), before) << "no step in the background";
    event.type = SDL_APP_DIDENTERFOREGROUND;
    SDL_PushEvent(&event);
    loop.Frame(30);  // half a minute away
    EXPECT_EQ(engine.clock.frameCount(), before) << "the time away is dropped, not played in four steps";
    loop.Frame(1.0 / 60);
    EXPECT_EQ(engine.clock.frameCount(), before + 1) << "and play goes on at once";

    loop.EnterBackground();
    loop.EnterForeground();
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"pause", "resume", "blur", "pause", "resume", "focus"}));
  }
}

}  // namespace
}  // namespace qv::test
