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
    options.windowHeight = 500;  // taller than the canvas: bars above and below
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
    EXPECT_RGB(PixelOf(*frame, 112, 250), 255, 0, 0);  // the canvas
    EXPECT_RGB(PixelOf(*frame, 112, 5), 0, 0, 255);    // the bar above it
    EXPECT_RGB(PixelOf(*frame, 112, 495), 0, 0, 255);  // and below
  }
}

}  // namespace
}  // namespace qv::test
