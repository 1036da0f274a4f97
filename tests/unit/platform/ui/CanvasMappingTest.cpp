#include <gtest/gtest.h>

#include "platform/render/CanvasMapping.h"
#include "unit/platform/ui/UiFixture.h"

namespace qv {
namespace {

struct ScreenCase {
  const char* name;
  Vec2 screen;
  // The smaller of width / 720 and height / 1280. For 900 x 800 that is min(1.25, 0.625) = 0.625;
  // the canvas is then 450 wide, and half of the remaining 450 puts its corner at x = 225.
  float scale;
  Vec2 canvasBottomLeft;  // where the design canvas's corner lands on screen
};

// Tall, wide and exact screens: the 9:16 layout keeps its shape and sits centred.
const ScreenCase kScreens[] = {
    {"exact", {720, 1280}, 1.0f, {0, 0}},
    {"half", {360, 640}, 0.5f, {0, 0}},
    {"wide", {1000, 1280}, 1.0f, {140, 0}},
    {"tall", {720, 1600}, 1.0f, {0, 160}},
    {"small wide", {900, 800}, 0.625f, {225, 0}},
};

TEST(CanvasMapping, FitsTheCanvasUniformlyAndCentred) {
  for (const auto& c : kScreens) {
    SCOPED_TRACE(c.name);
    const CanvasMapping m(c.screen);
    EXPECT_FLOAT_EQ(m.scale(), c.scale);
    const Vec2 corner = m.DesignToScreen({-360, -640});
    EXPECT_NEAR(corner.x, c.canvasBottomLeft.x, 1e-3);
    EXPECT_NEAR(corner.y, c.canvasBottomLeft.y, 1e-3);
    const Vec2 centre = m.DesignToScreen({0, 0});
    EXPECT_NEAR(centre.x, c.screen.x / 2, 1e-3);
    EXPECT_NEAR(centre.y, c.screen.y / 2, 1e-3);
  }
}

struct CanvasCase {
  const char* name;
  Vec2 screen;
  Vec2 canvas;
  float scale;
  float edgeGrowth;
};

// Phones from 9:16 to 9:21 fill the screen with a taller canvas; a tablet
// keeps the 9:16 canvas between bars at the sides, and a screen taller than
// 9:21 the 9:21 canvas between bars above and below.
const CanvasCase kCanvases[] = {
    {"9:16", {720, 1280}, {720, 1280}, 1.0f, 0},
    {"9:19.5", {540, 1170}, {720, 1560}, 0.75f, 140},
    {"9:19.5 large", {1080, 2340}, {720, 1560}, 1.5f, 140},
    {"9:21", {1080, 2520}, {720, 1680}, 1.5f, 200},
    {"3:4", {768, 1024}, {720, 1280}, 0.8f, 0},
    {"taller than 9:21", {540, 1400}, {720, 1680}, 0.75f, 200},
    {"no screen", {0, 0}, {720, 1280}, 0.0f, 0},
};

TEST(CanvasMapping, TheCanvasGrowsTallerWithThePhoneUpTo9By21) {
  for (const auto& c : kCanvases) {
    SCOPED_TRACE(c.name);
    const CanvasMapping m(c.screen);
    EXPECT_NEAR(m.canvasSize().x, c.canvas.x, 1e-3);
    EXPECT_NEAR(m.canvasSize().y, c.canvas.y, 1e-3);
    EXPECT_FLOAT_EQ(m.scale(), c.scale);
    EXPECT_NEAR(m.edgeGrowth(), c.edgeGrowth, 1e-3);
    if (c.scale == 0) continue;
    // The canvas's top and bottom edges, centred on the screen.
    const Vec2 top = m.DesignToPixel({0, c.canvas.y / 2});
    const Vec2 bottom = m.DesignToPixel({0, -c.canvas.y / 2});
    EXPECT_NEAR(top.y, (c.screen.y - c.canvas.y * c.scale) / 2, 1e-2);
    EXPECT_NEAR(bottom.y, (c.screen.y + c.canvas.y * c.scale) / 2, 1e-2);
    EXPECT_NEAR(m.screenInDesign().x, c.screen.x / c.scale, 1e-2);
    EXPECT_NEAR(m.screenInDesign().y, c.screen.y / c.scale, 1e-2);
  }
}

TEST(CanvasMapping, ScreenAndDesignRoundTrip) {
  for (const auto& c : kScreens) {
    SCOPED_TRACE(c.name);
    const CanvasMapping m(c.screen);
    for (Vec2 design : {Vec2{0, 0}, Vec2{-360, 640}, Vec2{123.5f, -401.25f}}) {
      const Vec2 back = m.ScreenToDesign(m.DesignToScreen(design));
      EXPECT_NEAR(back.x, design.x, 1e-3);
      EXPECT_NEAR(back.y, design.y, 1e-3);
    }
  }
}

TEST(CanvasMapping, PixelsCountFromTheTopWhileScreenPointsCountFromTheBottom) {
  const CanvasMapping m({360, 640});
  const Vec2 top = m.DesignToPixel({0, 640});
  EXPECT_FLOAT_EQ(top.x, 180);
  EXPECT_FLOAT_EQ(top.y, 0);
  // At scale 0.5, y = -600 lies 1240 units below the top edge, which is pixel 620.
  const Vec2 low = m.DesignToPixel({-360, -600});
  EXPECT_FLOAT_EQ(low.x, 0);
  EXPECT_FLOAT_EQ(low.y, 620);
}

TEST(CanvasMapping, EmptyScreenMapsEverythingToTheOrigin) {
  const CanvasMapping m({0, 0});
  // With a scale of 0 the way back cannot divide by it, so a fixed origin is expected instead of
  // infinities or NaN.
  EXPECT_EQ(m.scale(), 0);
  EXPECT_EQ(m.ScreenToDesign({10, 10}), (Vec2{0, 0}));
}

using CanvasMappingObjects = test::UiFixture;

TEST_F(CanvasMappingObjects, AScreenPointLandsInAnObjectsOwnSpace) {
  GameObject& parent = scene().CreateObject("Parent");
  parent.SetLocalPosition({100, -200});
  // Turns the child's offset (50, 0) into (0, 50), and the child inherits the quarter turn for its
  // own axes.
  parent.SetLocalRotation(90);
  GameObject& child = scene().CreateObject("Child", &parent);
  child.SetLocalPosition({50, 0});  // world (100, -150) once turned
  child.SetLocalScale(2);
  const CanvasMapping m({360, 640});
  // World (100, -150) + (0, 20): in the child's space, turned back a quarter
  // and halved, 10 units along its x axis.
  const Vec2 local = m.ScreenToLocal(m.DesignToScreen({100, -130}), child);
  EXPECT_NEAR(local.x, 10, 1e-3);
  EXPECT_NEAR(local.y, 0, 1e-3);
}

}  // namespace
}  // namespace qv
