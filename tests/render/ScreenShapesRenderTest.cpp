// The real scene on screens of every shape: on phones from 9:16 to 9:21 the
// background fills the window, the HUD keeps to the top and the board's
// bottom to the bottom, nothing cut; a tablet and a screen taller than 9:21
// show the canvas between bars. The pause panel's picture of the board lies
// exactly where the board was.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

#include "board/GamePlayManager.h"
#include "platform/render/CanvasMapping.h"
#include "platform/render/Renderer.h"
#include "platform/ui/RectTransform.h"
#include "render/RenderFixture.h"
#include "support/GameDriver.h"
#include "support/StoredGames.h"
#include "ui/GameUIManager.h"
#include "ui/PausePanel.h"

namespace {

using qv::test::Rgba;

struct Shape {
  const char* name;
  int width;
  int height;
  // Where the background's picture lands, in window pixels.
  float backgroundLeft, backgroundTop, backgroundRight, backgroundBottom;
  // Pixels from the window's top to the top of the pause button, and from the
  // board's tray to the window's bottom.
  float hudTopGap;
  float boardBottomGap;
};

// 9:16 is the layout as made (the pause button 22 units below the top, the
// tray 96 above the bottom). From about 9:17 on the board is 1.15 times as
// large, hung from the bottom 14 units up, and the HUD keeps its 22 units
// from the top, in the screen's own scale.
const Shape kShapes[] = {
    {"9:16", 720, 1280, 0, 0, 720, 1280, 22, 96},
    {"9:16 small", 450, 800, 0, 0, 450, 800, 22 * 0.625f, 96 * 0.625f},
    {"9:19.5", 540, 1170, 0, 0, 540, 1170, 22 * 0.75f, 14.4f * 0.75f},
    {"9:19.5 large", 1080, 2340, 0, 0, 1080, 2340, 22 * 1.5f, 14.4f * 1.5f},
    {"9:21", 1080, 2520, 0, 0, 1080, 2520, 22 * 1.5f, 14.4f * 1.5f},
    // Bars at the sides: the 720 x 1280 canvas at 0.8.
    {"3:4", 768, 1024, 96, 0, 672, 1024, 22 * 0.8f, 96 * 0.8f},
    // Taller than 9:21: the 720 x 1680 canvas at 0.75 between bars of 70.
    {"9:23.3", 540, 1400, 0, 70, 540, 1330, 22 * 0.75f, 14.4f * 0.75f},
};

void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

bool Black(Rgba p) { return p.r < 8 && p.g < 8 && p.b < 8; }

class ScreenShapesTest : public ::testing::TestWithParam<Shape> {
 protected:
  // A classic game waiting for its first shot on the screen of the row.
  void SetUp() override {
    DriverOptions options;
    options.width = GetParam().width;
    options.height = GetParam().height;
    options.storedData = qv::test::StoreTwoBrickBoard;
    options.startMode = 0;
    driver_ = std::make_unique<GameDriver>(options);
    ASSERT_TRUE(driver_->booted());
    driver_->Settle();
    ASSERT_EQ(GamePlayManager::Instance()->State(), GamePlayManager::GameState::StartWait);
  }

  // The object's rectangle in window pixels: left, top, right, bottom.
  struct Box {
    float left, top, right, bottom;
  };
  Box PixelsOf(const char* path) {
    const qv::GameObject* object = driver_->Find(path);
    EXPECT_TRUE(object) << path;
    if (!object) return {};
    const qv::Rect r = object->GetComponent<qv::RectTransform>()->LocalRect();
    const qv::CanvasMapping mapping = driver_->engine().renderer().mapping();
    const qv::Vec2 a = mapping.DesignToPixel(object->LocalToWorld({r.x, r.y + r.h}));
    const qv::Vec2 b = mapping.DesignToPixel(object->LocalToWorld({r.x + r.w, r.y}));
    return {a.x, a.y, b.x, b.y};
  }

  std::unique_ptr<GameDriver> driver_;
};

TEST_P(ScreenShapesTest, TheBackgroundTheHudAndTheBoardLandAtTheirEdges) {
  const Shape& shape = GetParam();
  const float w = static_cast<float>(shape.width);
  // The picture keeps its shape: on a phone it is wider than the window and
  // its sides fall outside; the window shows its middle.
  const Box background = PixelsOf("Canvas/Background");
  const float middle = (background.left + background.right) / 2;
  EXPECT_NEAR(middle, w / 2, 1);
  EXPECT_NEAR(background.top, shape.backgroundTop, 1);
  EXPECT_NEAR(background.bottom, shape.backgroundBottom, 1);
  EXPECT_LE(background.left, shape.backgroundLeft + 1);
  EXPECT_GE(background.right, shape.backgroundRight - 1);
  EXPECT_NEAR((background.right - background.left) / (background.bottom - background.top), 720.0f / 1280, 0.01)
      << "not stretched";

  const Box pause = PixelsOf("Canvas/Board/HUD/PauseButton");
  EXPECT_NEAR(pause.top - shape.backgroundTop, shape.hudTopGap, 1);
  const Box tray = PixelsOf("Canvas/Board/Tray");
  EXPECT_NEAR(shape.backgroundBottom - tray.bottom, shape.boardBottomGap, 1);

  // Nothing of the HUD or the board is cut.
  for (const char* path : {"Canvas/Board/HUD/PauseButton", "Canvas/Board/HUD/Coins/Pill", "Canvas/Board/HUD/ClassicUI/Plaque",
                           "Canvas/Board/Tray", "Canvas/Board/Ceiling/Beam", "Canvas/Board/Launcher/Next"}) {
    SCOPED_TRACE(path);
    const Box box = PixelsOf(path);
    EXPECT_GE(box.left, shape.backgroundLeft - 0.5f);
    EXPECT_LE(box.right, shape.backgroundRight + 0.5f);
    EXPECT_GE(box.top, shape.backgroundTop - 0.5f);
    EXPECT_LE(box.bottom, shape.backgroundBottom + 0.5f);
  }
  EXPECT_LT(PixelsOf("Canvas/Board/HUD/ClassicUI/Plaque").bottom, PixelsOf("Canvas/Board/Ceiling/Beam").top)
      << "the HUD stays clear of the board";

  // Drawn: bars only where the table says the canvas ends.
  const qv::SpritePtr frame = driver_->Capture();
  ASSERT_TRUE(frame && frame->pixels);
  const int cx = shape.width / 2;
  EXPECT_FALSE(Black(qv::test::PixelOf(*frame, cx, static_cast<int>(shape.backgroundTop) + 1))) << "top";
  EXPECT_FALSE(Black(qv::test::PixelOf(*frame, 2 + static_cast<int>(shape.backgroundLeft), shape.height / 2)))
      << "side";
  if (shape.backgroundLeft > 0) {
    EXPECT_TRUE(Black(qv::test::PixelOf(*frame, 2, shape.height / 2))) << "side bar";
  }
  if (shape.backgroundTop > 0) {
    EXPECT_TRUE(Black(qv::test::PixelOf(*frame, cx, 2))) << "bar above";
  }
}

TEST_P(ScreenShapesTest, ThePausedPictureLiesExactlyOverTheBoardItShows) {
  EXPECT_EQ(driver_->Play("click Canvas/Board/HUD/PauseButton\nsettle\n"), "");
  PausePanel& pause = *GameUIManager::Instance()->m_Pause;
  ASSERT_TRUE(pause.UIState);
  const qv::Sprite* picture = pause.imageBackGround->sprite.get();
  ASSERT_TRUE(picture && picture->pixels);
  ASSERT_EQ(picture->pixels->w, GetParam().width) << "the whole window";
  ASSERT_EQ(picture->pixels->h, GetParam().height);
  // Only the picture left over the hidden board: each of its pixels is drawn
  // where it was read.
  for (const char* part : {"Shade", "Dialog", "Buttons"}) {
    if (qv::GameObject* object = pause.gameObject().FindChild(part)) object->SetActive(false);
  }
  const qv::SpritePtr paused = driver_->Capture();
  ASSERT_TRUE(paused && paused->pixels);
  int differing = 0;
  int compared = 0;
  for (int y = 4; y < GetParam().height - 4; y += 37) {
    for (int x = 4; x < GetParam().width - 4; x += 23) {
      const Rgba a = qv::test::PixelOf(*picture, x, y);
      const Rgba b = qv::test::PixelOf(*paused, x, y);
      ++compared;
      if (std::abs(a.r - b.r) > 3 || std::abs(a.g - b.g) > 3 || std::abs(a.b - b.b) > 3) ++differing;
    }
  }
  EXPECT_EQ(differing, 0) << "of " << compared << " points";
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapesTest, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& row) {
                           std::string name = row.param.name;
                           for (char& c : name) {
                             if (c == ':' || c == '.' || c == ' ') c = '_';
                           }
                           return name;
                         });

}  // namespace
