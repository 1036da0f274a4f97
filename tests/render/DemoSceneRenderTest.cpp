#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>

#include "platform/render/Renderer.h"
#include "support/GameDriver.h"
#include "support/TestFiles.h"

namespace {

// The colour of a pixel at a design point of a captured picture.
SDL_Color PixelAt(const qv::Sprite& picture, GameDriver& driver, qv::Vec2 design) {
  const qv::Vec2 screen = driver.engine().renderer().mapping().DesignToScreen(design);
  const int x = static_cast<int>(screen.x);
  const int y = picture.height() - 1 - static_cast<int>(screen.y);
  const auto* row = static_cast<const uint8_t*>(picture.pixels->pixels) + y * picture.pixels->pitch;
  const uint8_t* p = row + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

TEST(DemoSceneRenderTest, AHeadlessScreenshotShowsTheScene) {
  GameDriver driver;
  ASSERT_TRUE(driver.booted());
  driver.RunFrames(5);
  qv::SpritePtr shot = driver.Capture();
  ASSERT_TRUE(shot);
  ASSERT_EQ(shot->width(), 720);
  ASSERT_EQ(shot->height(), 1280);

  // The wooden background: warm brown, red above green above blue.
  const SDL_Color wood = PixelAt(*shot, driver, {-330, -600});
  EXPECT_GT(wood.r, wood.g);
  EXPECT_GT(wood.g, wood.b);
  // The 2048 block in the middle of the stage is golden.
  const SDL_Color gold = PixelAt(*shot, driver, {-60, 170});
  EXPECT_GT(gold.r, 180);
  EXPECT_GT(gold.g, 120);
  EXPECT_GT(gold.r, gold.b + 60);
  // The button is green.
  const SDL_Color button = PixelAt(*shot, driver, {-120, -450});
  EXPECT_GT(button.g, button.r);
  EXPECT_GT(button.g, button.b);
  // The title is drawn in light letters: somewhere across its middle line
  // there is a pixel much brighter than the wood behind it.
  int brightest = 0;
  for (float x = -250; x <= 250; x += 2) {
    const SDL_Color c = PixelAt(*shot, driver, {x, 450});
    brightest = std::max(brightest, c.r + c.g + c.b);
  }
  EXPECT_GT(brightest, 3 * 220);
}

TEST(DemoSceneRenderTest, TheRunnerWritesAPngWithNoDisplay) {
  qv::test::TempFolder folder;
  const auto file = folder.path() / "shot.png";
  const auto data = folder.path() / "data";
  const std::string command = "./quorvex --headless --frames 120 --seed 5 --screenshot " + file.string() +
                              " --data-dir " + data.string() + " 2>/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  SDL_Surface* loaded = IMG_Load(file.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  EXPECT_EQ(loaded->w, 450);
  EXPECT_EQ(loaded->h, 800);
  SDL_FreeSurface(loaded);
}

}  // namespace
