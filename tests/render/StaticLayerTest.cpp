#include <functional>
#include <string>
#include <tuple>

#include "platform/ui/Text.h"
#include "render/RenderFixture.h"

namespace qv::test {
namespace {

constexpr Color kWhite{1, 1, 1, 1};

// An opaque picture of one colour, 4 x 4 pixels.
SpritePtr Solid(Uint8 r, Uint8 g, Uint8 b) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = "solid";
  sprite->opaque = true;
  sprite->pixels.reset(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32));
  SDL_FillRect(sprite->pixels.get(), nullptr, SDL_MapRGBA(sprite->pixels->format, r, g, b, 255));
  return sprite;
}

// A picture whose every pixel differs from its neighbours, so that a copy
// sampled at other points shows: w x h pixels, opaque or half see-through.
SpritePtr Patterned(int w, int h, bool opaque) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = "patterned";
  sprite->opaque = opaque;
  sprite->pixels.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  SDL_Surface& s = *sprite->pixels;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const auto r = static_cast<Uint8>(x * 37 + y * 11);
      const auto g = static_cast<Uint8>(y * 23 + x * 5);
      const auto b = static_cast<Uint8>((x ^ y) * 29);
      auto* row = static_cast<Uint8*>(s.pixels) + y * s.pitch;
      reinterpret_cast<Uint32*>(row)[x] = SDL_MapRGBA(s.format, r, g, b, opaque ? 255 : 128);
    }
  }
  return sprite;
}

bool SamePixels(const Sprite& a, const Sprite& b) {
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const Rgba p = PixelOf(a, x, y);
      const Rgba q = PixelOf(b, x, y);
      if (std::tie(p.r, p.g, p.b) != std::tie(q.r, q.g, q.b)) return false;
    }
  }
  return true;
}

// A board as the game draws one: a background and a tray that stay put, a
// brick that creeps down over them, and a half-transparent label above it.
class StaticLayerTest : public RenderFixture {
 protected:
  StaticLayerTest() {
    background = &Picture("Background", {0, 0}, {720, 1280}, kWhite);
    background->sprite = Solid(40, 30, 20);
    tray = &Picture("Tray", {0, -100}, {600, 900}, kWhite);
    tray->sprite = Solid(120, 80, 40);
    brick = &Picture("Brick", {0, 300}, {118, 118}, kWhite);
    brick->sprite = Solid(200, 0, 0);
    Picture("Veil", {0, 0}, {200, 200}, {0, 0, 1, 0.5f});
  }

  // Draws a frame with the brick moved down by this many units.
  void Creep(float units) {
    brick->gameObject().SetLocalPosition(brick->gameObject().localPosition() - Vec2{0, units});
    Draw();
  }

  Image* background = nullptr;
  Image* tray = nullptr;
  Image* brick = nullptr;
};

TEST_F(StaticLayerTest, WhatStaysPutIsDrawnOnceAndTheFrameMatchesOneDrawnWhole) {
  Draw();
  const SpritePtr whole = frame();  // the first frame has no layer yet
  ASSERT_EQ(renderer().layerDraws(), 0);
  for (int i = 0; i < 30; ++i) Creep(3.3f);
  EXPECT_EQ(renderer().layerDraws(), 1) << "the background and tray are drawn once for all the brick's moves";
  EXPECT_EQ(renderer().layerWidgets(), 2u);
  EXPECT_RGB(At({0, 300 - 30 * 3.3f}), 200, 0, 0);  // the brick where it is now
  EXPECT_RGB(At({0, 300}), 120, 80, 40);            // the tray where it was, no trail

  // Moved back, the frame is pixel for pixel the one drawn without a layer.
  brick->gameObject().SetLocalPosition({0, 300});
  Draw();
  EXPECT_EQ(renderer().layerWidgets(), 2u);
  EXPECT_TRUE(SamePixels(*frame(), *whole));
}

// The layer enlarges a patterned background and a see-through tray exactly
// as a frame drawn whole does: the solid pictures above would hide a copy
// sampled at other points.
TEST_F(StaticLayerTest, EnlargedPicturesInTheLayerMatchAFrameDrawnWhole) {
  background->sprite = Patterned(90, 160, true);  // a quarter of the output's pixels each way
  tray->sprite = Patterned(50, 75, false);
  Draw();
  const SpritePtr whole = frame();
  ASSERT_EQ(renderer().layerDraws(), 0);
  for (int i = 0; i < 6; ++i) Creep(1);
  ASSERT_EQ(renderer().layerWidgets(), 2u);
  brick->gameObject().SetLocalPosition({0, 300});
  Draw();
  EXPECT_TRUE(SamePixels(*frame(), *whole));
}

// An opaque picture enlarged over much of the output is scaled as it is
// drawn, not kept at the larger size; it looks exactly as a copy scaled
// beforehand does, faded or not, in the layer or not; a see-through one
// keeps its copy.
TEST_F(StaticLayerTest, APictureScaledAsDrawnLooksAsOneScaledBeforehand) {
  struct Case {
    const char* what;
    bool opaque;
    float alpha;
  };
  const Case cases[] = {
      {"opaque", true, 1},
      {"opaque, fading", true, 0.5f},
      {"soft pixels", false, 1},
      {"soft pixels, fading", false, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SpritePtr small = Patterned(50, 75, c.opaque);
    // Scaled beforehand as a copy at its drawn size is: 600 x 900 units are 300 x 450 pixels here.
    auto scaled = std::make_shared<Sprite>();
    scaled->name = "scaled";
    scaled->opaque = c.opaque;
    scaled->pixels.reset(SDL_CreateRGBSurfaceWithFormat(0, 300, 450, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_SetSurfaceBlendMode(small->pixels.get(), SDL_BLENDMODE_NONE);
    ASSERT_EQ(SDL_BlitScaled(small->pixels.get(), nullptr, scaled->pixels.get(), nullptr), 0);
    tray->color = {1, 1, 1, c.alpha};
    tray->sprite = scaled;
    Draw();
    const SpritePtr expected = frame();
    tray->sprite = small;
    Draw();
    EXPECT_TRUE(SamePixels(*frame(), *expected)) << "drawn whole";
    for (int i = 0; i < 6; ++i) Draw();
    EXPECT_EQ(renderer().layerWidgets(), 4u) << "nothing moves: the layer holds the whole frame";
    EXPECT_TRUE(SamePixels(*frame(), *expected)) << "in the layer";
  }
}

TEST_F(StaticLayerTest, AChangedPictureInTheLayerShowsAtOnce) {
  struct Row {
    std::string name;
    std::function<void(Image&)> change;
    Rgba trayShows;
  };
  const Row rows[] = {
      {"a new skin's picture", [](Image& picture) { picture.sprite = Solid(0, 160, 0); }, {0, 160, 0, 255}},
      {"the picture let go and a new one made in its stead",
       [](Image& picture) {
         picture.sprite.reset();
         picture.sprite = Solid(0, 0, 160);
       },
       {0, 0, 160, 255}},
      {"a tint",
       [](Image& picture) {
         picture.color = {0.5f, 1, 1, 1};
       },
       {60, 80, 40, 255}},
      {"the tray hidden", [](Image& picture) { picture.gameObject().SetActive(false); }, {40, 30, 20, 255}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    tray->sprite = Solid(120, 80, 40);
    tray->color = kWhite;
    tray->gameObject().SetActive(true);
    for (int i = 0; i < 4; ++i) Creep(1);
    ASSERT_EQ(renderer().layerWidgets(), 2u);
    const int64_t draws = renderer().layerDraws();
    row.change(*tray);
    Creep(1);
    const Rgba shown = At({200, -400});
    EXPECT_TRUE(Near(shown, row.trayShows)) << "got " << shown.r << "," << shown.g << "," << shown.b;
    EXPECT_GT(renderer().layerDraws(), draws) << "the layer held the old look";
    for (int i = 0; i < 6; ++i) Creep(1);
    const int64_t settled = renderer().layerDraws();
    for (int i = 0; i < 10; ++i) Creep(1);
    EXPECT_EQ(renderer().layerDraws(), settled) << "only the brick moves: the layer stays";
    EXPECT_TRUE(Near(At({200, -400}), row.trayShows));
  }
}

TEST_F(StaticLayerTest, WhatAnOpaquePictureCoversWholeIsNotDrawn) {
  Image& cover = Picture("Cover", {0, 0}, {720, 1280}, kWhite);
  cover.sprite = Solid(10, 90, 10);
  Picture("OnTop", {0, 0}, {100, 100}, {1, 1, 0, 1});
  for (int i = 0; i < 4; ++i) Creep(2);
  EXPECT_RGB(At({0, 0}), 255, 255, 0);
  EXPECT_RGB(At({200, 300}), 10, 90, 10);
  EXPECT_EQ(renderer().layerDraws(), 1);
  EXPECT_EQ(renderer().layerWidgets(), 2u) << "the cover and what is above it; the board below is left out";

  // See-through, it covers nothing: the board is drawn again under it.
  cover.color.a = 0.5f;
  Creep(2);
  const Rgba mixed = At({200, -400});
  EXPECT_TRUE(Near(mixed, {65, 85, 25, 255}, 4)) << "got " << mixed.r << "," << mixed.g << "," << mixed.b;
}

// A tinted, see-through label the layer holds looks as it does drawn over the
// frame, and keeps its rasterised text for as long as the layer holds it, so
// the layer's next redraw rasterises nothing.
TEST_F(StaticLayerTest, ALabelInTheLayerLooksTheSameAndKeepsItsText) {
  GameObject& object = Widget("Label", {0, -300}, {600, 140}, &tray->gameObject());
  Text& label = *object.AddComponent<Text>();
  label.text = "Quorvex";
  label.fontSize = 90;
  label.color = {1, 0.9f, 0.7f, 0.8f};
  label.outline = true;
  label.outlineColor = {0.2f, 0.1f, 0, 0.7f};
  label.outlineWidth = 4;
  Draw();
  const SpritePtr whole = frame();
  ASSERT_EQ(renderer().layerDraws(), 0);
  for (uint64_t i = 0; i < 2 * TextCache::kIdleFrames; ++i) Creep(1);
  EXPECT_EQ(renderer().layerWidgets(), 3u) << "the background, the tray and its label";
  EXPECT_EQ(renderer().cachedTexts(), 1u) << "the label's text, though the layer drew it long ago";
  brick->gameObject().SetLocalPosition({0, 300});
  Draw();
  EXPECT_TRUE(SamePixels(*frame(), *whole));
}

// A picture drawn at a size of its own while it moves by fractions of a pixel
// keeps one size: one copy, made once, and the same whole-pixel width drawn.
TEST_F(StaticLayerTest, ACreepingPictureKeepsOneSizeAndOneCopy) {
  auto brickSprite = std::make_shared<Sprite>();
  brickSprite->name = "brick";
  brickSprite->pixels.reset(SDL_CreateRGBSurfaceWithFormat(0, 7, 7, 32, SDL_PIXELFORMAT_RGBA32));
  SDL_FillRect(brickSprite->pixels.get(), nullptr, SDL_MapRGBA(brickSprite->pixels->format, 200, 0, 0, 255));
  brick->sprite = brickSprite;
  brick->gameObject().GetComponent<RectTransform>()->size = {117.3f, 117.3f};  // 58.65 pixels here
  const auto redWidth = [&] {
    return CountIn({-200, brick->gameObject().localPosition().y - 1, 400, 2},
                   [](Rgba p) { return p.r > 150 && p.g < 50; });
  };
  Draw();
  const int64_t made = renderer().sizedCopiesMade();
  const int width = redWidth();
  EXPECT_GT(width, 0);
  for (int i = 0; i < 40; ++i) {
    brick->gameObject().SetLocalPosition(brick->gameObject().localPosition() + Vec2{0.37f, -0.29f});
    Draw();
    SCOPED_TRACE("move " + std::to_string(i));
    EXPECT_EQ(redWidth(), width);
  }
  EXPECT_EQ(renderer().sizedCopiesMade(), made);
  EXPECT_EQ(renderer().cachedSizedTextures(), 1u)
      << "the brick's: the opaque tray and background, enlarged over much of the output, are scaled as drawn";
}

// A frame read back to be drawn (the pause panel's picture of the board) is a
// window's worth of pixels, as the layer is: the capture lets the layer go,
// no layer is held while the picture is, and the layer comes back once the
// picture is gone, each frame looking as one drawn whole.
TEST_F(StaticLayerTest, NoLayerIsHeldBesideACapturedFrame) {
  for (int i = 0; i < 5; ++i) Creep(3.3f);
  ASSERT_EQ(renderer().layerWidgets(), 2u);
  SpritePtr captured = renderer().CapturePicture();
  ASSERT_NE(captured, nullptr);
  Image& paused = Picture("Paused", {0, 0}, {720, 1280}, kWhite);
  paused.sprite = captured;
  Picture("Dialog", {0, 0}, {400, 300}, {0.9f, 0.9f, 0.9f, 1});
  for (int i = 0; i < 5; ++i) {
    Draw();
    EXPECT_EQ(renderer().layerWidgets(), 0u) << "frame " << i;
  }
  EXPECT_RGB(At({0, 0}), 230, 230, 230);
  EXPECT_RGB(At({0, -400}), 120, 80, 40);  // the tray, as captured

  paused.gameObject().SetActive(false);
  for (int i = 0; i < 5; ++i) Draw();
  EXPECT_EQ(renderer().layerWidgets(), 0u) << "the picture is still held";
  paused.sprite = nullptr;
  captured.reset();
  for (int i = 0; i < 5; ++i) Creep(3.3f);
  EXPECT_EQ(renderer().layerWidgets(), 2u);
  EXPECT_RGB(At({0, -400}), 120, 80, 40);
}

}  // namespace
}  // namespace qv::test
