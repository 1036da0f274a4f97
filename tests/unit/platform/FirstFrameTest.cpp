// The first frame of a window is shown before sound comes up: the audio
// device opens, and the Ogg decoder loads, once it is out.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/sound/Audio.h"
#include "support/ScopedDriverHint.h"

namespace qv {
namespace {

TEST(FirstFrame, IsShownBeforeSoundOpensAndMusicAskedEarlierThenPlays) {
  // The dummy drivers: a real window that draws into memory, a sound device that plays nowhere.
  const ScopedDriverHint video(SDL_HINT_VIDEODRIVER, "dummy");
  const ScopedDriverHint audio(SDL_HINT_AUDIODRIVER, "dummy");
  ASSERT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  {
    EngineOptions options;
    options.memoryStore = true;
    options.windowWidth = 90;
    options.windowHeight = 160;
    Engine engine(options);
    engine.log.SetEcho(false);
    engine.log.SetCapture(true);
    if (!engine.renderer().window()) GTEST_SKIP() << "no dummy video driver here";
    Scene scene(engine);
    FrameLoop loop(engine, scene);

    engine.audio().PlayMusic("Sounds/music");
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "sound opened before the first frame";
    ASSERT_TRUE(loop.Frame(0));
    EXPECT_EQ(engine.renderer().framesDrawn(), 1);
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "sound not started after the first frame";
    EXPECT_EQ(engine.audio().music(), "Sounds/music");
    EXPECT_FALSE(engine.log.Contains("Audio:")) << "the dummy audio driver should open";
    ASSERT_TRUE(loop.Frame(1.0 / 60));
  }
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "sound left open after the engine";
}

}  // namespace
}  // namespace qv
