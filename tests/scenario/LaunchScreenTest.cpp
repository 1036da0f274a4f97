// The launch screen: a window shows the game's background the moment it is
// open, before the scene is read, and the loading panel's first frame then
// looks exactly the same, in the skin the player last put on.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "app/GameApp.h"
#include "data/StoredKeys.h"
#include "platform/render/Renderer.h"
#include "platform/storage/PreferenceStore.h"
#include "support/SamePixels.h"
#include "support/ScopedDriverHint.h"
#include "support/TestFiles.h"

namespace {

bool SamePixels(const qv::Sprite& a, const qv::Sprite& b) { return qv::test::SamePixels(*a.pixels, *b.pixels); }

struct Launch {
  qv::SpritePtr launchFrame;  // what the window showed when the scene was built
  qv::SpritePtr firstFrame;   // the loading panel's first frame
};

// Boots the game in a window of the dummy driver, of that size, with the
// stored skin (and owning it) written before the scene is read, and captures
// the two frames; none when no window can be had. With a data folder the
// preferences are on file there: a launch after one that stored them.
std::optional<Launch> BootInWindow(const std::string& storedSkin, int width, int height,
                                   const std::filesystem::path& dataDir = {}) {
  const ScopedDriverHint video(SDL_HINT_VIDEODRIVER, "dummy");
  qv::EngineOptions options;
  options.memoryStore = dataDir.empty();
  options.dataDir = dataDir;
  options.windowWidth = width;
  options.windowHeight = height;
  GameApp app(options);
  app.engine().log.SetEcho(false);
  if (!app.engine().renderer().window()) return std::nullopt;
  if (!storedSkin.empty()) {
    app.engine().prefs().SetString(StoredKeys::C_USESKIN, storedSkin);
    app.engine().prefs().SetString(StoredKeys::C_UNLOCKSKIN, storedSkin);
  }
  EXPECT_TRUE(app.Boot());
  EXPECT_EQ(app.engine().renderer().framesDrawn(), 1) << "the launch screen is the one frame before the scene's";
  EXPECT_EQ(app.scene().FindByPath("Launch"), nullptr) << "the launch screen left its object in the scene";
  Launch launch;
  launch.launchFrame = app.engine().renderer().Capture();
  EXPECT_TRUE(app.loop().Frame(0));
  launch.firstFrame = app.engine().renderer().Capture();
  if (!launch.launchFrame || !launch.firstFrame) return std::nullopt;
  return launch;
}

TEST(LaunchScreenTest, ShowsTheLoadingPanelsFirstFrameInTheStoredSkin) {
  struct Case {
    const char* storedSkin;
    int width;
    int height;
    const char* meaning;
  };
  const Case cases[] = {
      {"", 180, 320, "a first launch: Wooden"},
      {"NEON", 180, 320, "a skin of its own background"},
      {"NoSuchSkin", 180, 320, "a name that is no skin: Wooden, as the scene puts on"},
      {"", 300, 320, "a wider screen: bars beside the canvas"},
  };
  std::optional<Launch> wooden;  // the first case's frames
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meaning);
    const std::optional<Launch> launch = BootInWindow(c.storedSkin, c.width, c.height);
    if (!launch) GTEST_SKIP() << "no dummy video driver here";
    EXPECT_TRUE(SamePixels(*launch->launchFrame, *launch->firstFrame))
        << "the loading panel's first frame differs from the launch screen";
    if (!wooden) {
      wooden = launch;
    } else if (c.width == cases[0].width && c.height == cases[0].height) {
      const bool woodenLook = SamePixels(*launch->launchFrame, *wooden->launchFrame);
      EXPECT_EQ(woodenLook, std::string(c.storedSkin) != "NEON");
    }
  }
}

// A first launch with the preferences on file decodes the defaults' picture
// on a thread of its own while the file is made; the launch screen scales it
// from those pixels, and looks as one decoded by the launch itself.
TEST(LaunchScreenTest, AFirstLaunchOnFileOpensOnWoodenAsWithoutAFile) {
  const qv::test::TempFolder data;
  const std::optional<Launch> onFile = BootInWindow("", 180, 320, data.path());
  if (!onFile) GTEST_SKIP() << "no dummy video driver here";
  const std::optional<Launch> inMemory = BootInWindow("", 180, 320);
  ASSERT_TRUE(inMemory);
  EXPECT_TRUE(SamePixels(*onFile->launchFrame, *inMemory->launchFrame));
  EXPECT_TRUE(SamePixels(*onFile->launchFrame, *onFile->firstFrame));
}

// With the preferences on file, the launch picture is chosen and decoded on
// the thread that opens the file, while the window opens; whether that
// decode was the one the launch took or the stored skin was set after it
// (the launch then decodes it itself), the frames are the same.
TEST(LaunchScreenTest, ALaterLaunchOpensOnTheSkinStoredInTheFile) {
  const qv::test::TempFolder data;
  const std::optional<Launch> storing = BootInWindow("NEON", 180, 320, data.path());
  if (!storing) GTEST_SKIP() << "no dummy video driver here";
  for (int launch = 0; launch < 3; ++launch) {
    SCOPED_TRACE("launch " + std::to_string(launch));
    const std::optional<Launch> later = BootInWindow("", 180, 320, data.path());
    ASSERT_TRUE(later);
    EXPECT_TRUE(SamePixels(*later->launchFrame, *later->firstFrame));
    EXPECT_TRUE(SamePixels(*later->launchFrame, *storing->launchFrame)) << "not NEON's background";
  }
}

}  // namespace
