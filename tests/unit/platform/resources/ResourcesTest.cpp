/*
 * Runs the resource loader against a temporary folder, so each case decides exactly which files
 * exist. A case writes a file, asks for it by a path without its extension, and then compares the
 * returned value with what the log captured. The log is part of the result: an absent file gives
 * none in silence, while a file that exists but cannot be parsed or decoded also leaves a line.
 * Passing an error string to the sprite call moves that reason from the log to the caller.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <fstream>

#include "platform/resources/Resources.h"
#include "support/TestFiles.h"

namespace qv {
namespace {

class ResourcesTest : public ::testing::Test {
 protected:
  ResourcesTest() : root_(folder_.path() / "resources"), resources_(log_, root_) {
    log_.SetEcho(false);
    log_.SetCapture(true);
    std::filesystem::create_directories(root_ / "Json");
    std::filesystem::create_directories(root_ / "UI" / "Wooden");
  }

  void Write(const std::string& path, const std::string& text) { std::ofstream(root_ / path) << text; }

  // Members are built in this order, whatever the constructor's list says: root_ needs the
  // folder's path, and resources_ needs both log_ and root_.
  test::TempFolder folder_;
  Log log_;
  std::filesystem::path root_;
  Resources resources_;
};

TEST_F(ResourcesTest, MissingResourcesAreNoneWithoutComplaint) {
  EXPECT_FALSE(resources_.LoadText("Json/Nope"));
  EXPECT_FALSE(resources_.LoadJson("Json/Nope"));
  EXPECT_EQ(resources_.LoadSprite("UI/Wooden/4096"), nullptr);
  EXPECT_TRUE(log_.Captured().empty());
}

TEST_F(ResourcesTest, PathsNeverLeaveTheResourcesFolder) {
  // The root is a subfolder of the temporary folder, so this file really exists one level above
  // it. The load therefore fails because of the path, not because the file is absent.
  Write("../outside.json", "{}");
  EXPECT_FALSE(resources_.LoadText("../outside"));
  EXPECT_FALSE(resources_.LoadText("/etc/hostname"));
}

TEST_F(ResourcesTest, ReadsJsonAndReportsMalformedFiles) {
  Write("Json/Level.json", R"([{"Level": 1}])");
  Write("Json/Broken.json", R"([{"Level": 1)");
  const auto level = resources_.LoadJson("Json/Level");
  ASSERT_TRUE(level);
  EXPECT_EQ((*level)[0]["Level"], 1);
  EXPECT_FALSE(resources_.LoadJson("Json/Broken"));
  EXPECT_TRUE(log_.Contains("Resources: Json/Broken is not valid JSON"));
}

TEST_F(ResourcesTest, SpritesAreLoadedOnceAndNamedAfterTheirFile) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 6, 4, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_EQ(IMG_SavePNG(surface, (root_ / "UI" / "Wooden" / "2048.png").c_str()), 0);
  SDL_FreeSurface(surface);
  const SpritePtr sprite = resources_.LoadSprite("UI/Wooden/2048");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->name, "2048");
  EXPECT_EQ(sprite->width(), 6);
  EXPECT_EQ(sprite->height(), 4);
  // Pointer equality shows that the second load returns the same sprite object instead of decoding
  // the file again.
  EXPECT_EQ(resources_.LoadSprite("UI/Wooden/2048"), sprite);
  Write("UI/Wooden/bad.png", "not a picture");
  EXPECT_EQ(resources_.LoadSprite("UI/Wooden/bad"), nullptr);
  EXPECT_TRUE(log_.Contains("Resources: cannot read picture"));
}

// The scene loader writes its own line for a missing picture, so it asks
// for the reason instead of a line of Resources' own.
TEST_F(ResourcesTest, ACallerThatAsksIsToldWhyAPictureIsNone) {
  std::string problem;
  EXPECT_EQ(resources_.LoadSprite("UI/Wooden/4096", &problem), nullptr);
  EXPECT_EQ(problem, "no such file");
  Write("UI/Wooden/bad.png", "not a picture");
  problem.clear();
  EXPECT_EQ(resources_.LoadSprite("UI/Wooden/bad", &problem), nullptr);
  // Finding the text at position 0 is a prefix test; what follows the colon is left open because
  // it is the decoder's own wording.
  EXPECT_EQ(problem.rfind("cannot be decoded: ", 0), 0u) << problem;
  EXPECT_TRUE(log_.Captured().empty());
}

TEST_F(ResourcesTest, ThePlaceholderIsOneFlatMagentaSquareAndMissingPicturesStayNone) {
  const SpritePtr placeholder = resources_.Placeholder();
  ASSERT_NE(placeholder, nullptr);
  ASSERT_NE(placeholder->pixels, nullptr);
  EXPECT_EQ(resources_.Placeholder(), placeholder) << "made once, shared by every use";
  EXPECT_EQ(placeholder->width(), placeholder->height());
  EXPECT_TRUE(placeholder->opaque);
  const SDL_Surface& pixels = *placeholder->pixels;
  for (int y = 0; y < pixels.h; ++y) {
    for (int x = 0; x < pixels.w; ++x) {
      // Rows are stepped by pitch, not by width times 4, because a surface may pad its rows. Each
      // pixel is read as four bytes in the order red, green, blue, alpha.
      const auto* at = static_cast<const uint8_t*>(pixels.pixels) + y * pixels.pitch + 4 * x;
      EXPECT_EQ(at[0], 255);
      EXPECT_EQ(at[1], 0);
      EXPECT_EQ(at[2], 255);
      EXPECT_EQ(at[3], 255);
    }
  }
  // Game code still gets none for a missing picture and picks its own fallback.
  EXPECT_EQ(resources_.LoadSprite("UI/Wooden/4096"), nullptr);
  EXPECT_TRUE(log_.Captured().empty());
}

}  // namespace
}  // namespace qv
