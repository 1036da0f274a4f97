/*
 * Draws small scenes without a window and checks single pixels, counts of pixels and the
 * renderer's cache counters. A test builds widgets through the fixture, calls Draw(), then reads
 * the frame by design position: the origin is the middle of a 720 x 1280 canvas with y upwards,
 * and a pixel covers two units. Changes to a widget show only after another Draw(), and the caches
 * live on from frame to frame, so the number and order of the draws is part of what the cache
 * tests check. Later siblings lie over earlier ones, which is why grounds are made first.
 */
#include <SDL_image.h>

#include <tuple>

#include "platform/render/ParticleBurst.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "render/RenderFixture.h"

namespace qv::test {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};

// A 2 x 2 picture: green on the left, blue on the right.
SpritePtr GreenBlueSprite() {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = "greenblue";
  sprite->pixels.reset(SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32));
  auto* px = static_cast<Uint32*>(sprite->pixels->pixels);
  // Packed through the surface's own format, so the colours come out right whatever the machine's
  // byte order.
  const Uint32 green = SDL_MapRGBA(sprite->pixels->format, 0, 255, 0, 255);
  const Uint32 blue = SDL_MapRGBA(sprite->pixels->format, 0, 0, 255, 255);
  // The pitch is in bytes and may include padding, so the second row starts pitch / 4 pixels on,
  // not necessarily 2.
  const int stride = sprite->pixels->pitch / 4;
  px[0] = px[stride] = green;
  px[1] = px[stride + 1] = blue;
  return sprite;
}

// Red alone tells black ink from a white ground; red ink, at 255, would not count.
bool Dark(Rgba p) { return p.r < 128; }
// White fails on green and black fails on red, so neither the ground nor dark ink counts as red.
bool Reddish(Rgba p) { return p.r > 150 && p.g < 100; }

using RendererTest = RenderFixture;

TEST_F(RendererTest, AColouredImageFillsItsRectangleOnly) {
  // Positions name the centre: this one spans x 0 to 200 and y 150 to 250, which puts the probes
  // below 10 units to either side of an edge.
  Picture("Red", {100, 200}, {200, 100}, kRed);
  Draw();
  EXPECT_RGB(At({100, 200}), 255, 0, 0);
  EXPECT_RGB(At({10, 200}), 255, 0, 0);      // just inside the left edge
  EXPECT_RGB(At({-10, 200}), 0, 0, 0);       // just outside it
  EXPECT_RGB(At({100, 260}), 0, 0, 0);       // above
  EXPECT_EQ(frame()->width(), kWidth);
  EXPECT_EQ(frame()->pivot, (Vec2{0, 0}));
}

TEST_F(RendererTest, ASpriteIsStretchedTintedAndTurnedWithItsObject) {
  Image& image = Picture("Sprite", {0, 0}, {200, 200}, kWhite);
  image.sprite = GreenBlueSprite();
  Draw();
  EXPECT_RGB(At({-50, 0}), 0, 255, 0);
  EXPECT_RGB(At({50, 0}), 0, 0, 255);

  image.color = {1, 1, 1, 1};
  image.gameObject().SetLocalRotation(90);  // anticlockwise: the blue right half goes up
  Draw();
  EXPECT_RGB(At({0, 50}), 0, 0, 255);
  EXPECT_RGB(At({0, -50}), 0, 255, 0);

  image.gameObject().SetLocalRotation(0);
  image.color = {0.5f, 1, 1, 1};  // the tint multiplies the sprite
  // Made last, it would cover the sprite; as first sibling it lies beneath and shows only where
  // the sprite does not reach.
  Picture("Under", {0, 0}, {400, 400}, kRed).gameObject().SetAsFirstSibling();
  image.gameObject().GetComponent<RectTransform>()->size = {100, 100};
  Draw();
  // Green has no red to halve, so the tint leaves it as it was, and at alpha 1 nothing of the red
  // below comes through.
  EXPECT_RGB(At({-25, 0}), 0, 255, 0);
  EXPECT_RGB(At({150, 0}), 255, 0, 0);  // the image shrank, the red below shows
}

TEST_F(RendererTest, APictureKeepsOneCopyAtTheSizeItIsDrawnAt) {
  Image& image = Picture("Sprite", {0, 0}, {200, 200}, kWhite);
  image.sprite = GreenBlueSprite();
  for (int frame = 0; frame < 3; ++frame) Draw();
  EXPECT_EQ(renderer().cachedSizedTextures(), 1u) << "the same size is scaled once, not every frame";
  EXPECT_RGB(At({-50, 0}), 0, 255, 0);

  // A size the picture is no longer drawn at is let go after the next frame.
  image.gameObject().GetComponent<RectTransform>()->size = {100, 100};
  Draw();
  Draw();
  EXPECT_EQ(renderer().cachedSizedTextures(), 1u);
  EXPECT_RGB(At({-25, 0}), 0, 255, 0);
  EXPECT_RGB(At({25, 0}), 0, 0, 255);
  EXPECT_RGB(At({75, 0}), 0, 0, 0);  // outside the new size

  image.SetEnabled(false);
  Draw();
  // One frame in which the image is not drawn is enough to drop its last copy.
  EXPECT_EQ(renderer().cachedSizedTextures(), 0u);
}

TEST_F(RendererTest, GroupAlphaMultipliesDownTheTree) {
  Picture("White", {0, 0}, {720, 1280}, kWhite);
  GameObject& outer = Widget("Outer", {0, 0}, {10, 10});
  outer.AddComponent<CanvasGroup>()->alpha = 0.5f;
  // Black at alpha 0.5 over white leaves 255 x 0.5, rounded to 128.
  Picture("Half", {-150, 0}, {200, 200}, kBlack, &outer);
  GameObject& inner = Widget("Inner", {150, 0}, {10, 10}, &outer);
  inner.AddComponent<CanvasGroup>()->alpha = 0.5f;
  // Both groups apply: 0.5 x 0.5 is 0.25, so 255 x 0.75 of the white remains, about 191. Its
  // position is relative to Inner, which puts it at x 150.
  Picture("Quarter", {0, 0}, {200, 200}, kBlack, &inner);
  Draw();
  EXPECT_RGB(At({-150, 0}), 128, 128, 128);
  EXPECT_RGB(At({150, 0}), 191, 191, 191);
  EXPECT_RGB(At({0, 300}), 255, 255, 255);
}

// A plain rectangle is filled while a picture is stretched and blended; the
// two must give the same pixels, so a veil looks as a white picture would.
TEST_F(RendererTest, APlainRectangleLooksAsAWhitePictureOfTheSameTint) {
  auto white = std::make_shared<Sprite>();
  white->name = "white";
  white->pixels.reset(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32));
  // With every bit set each channel is 255, so the byte order does not matter.
  SDL_FillRect(white->pixels.get(), nullptr, 0xFFFFFFFFu);
  Picture("Ground", {0, 0}, {720, 1280}, {0.2f, 0.6f, 0.9f, 1});
  const Color tints[] = {{0, 0, 0, 0.5f},           {1, 0, 0, 0.25f},      {0.3f, 0.7f, 0.1f, 0.8f},   {1, 1, 1, 0.1f},
                         {0.5f, 0.5f, 0.5f, 0.99f}, {0.9f, 0.2f, 0.6f, 1}, {0.05f, 0.95f, 0.4f, 0.02f}};
  float y = -540;
  for (const Color& tint : tints) {
    Picture("Plain", {-200, y}, {100, 80}, tint);
    Picture("White", {200, y}, {100, 80}, tint).sprite = white;
    y += 150;
  }
  Draw();
  // The second pass must start and step as the first did, or the probes would miss the row of
  // their tint.
  y = -540;
  for (const Color& tint : tints) {
    SCOPED_TRACE("alpha " + std::to_string(tint.a));
    const Rgba plain = At({-200, y});
    const Rgba picture = At({200, y});
    EXPECT_EQ(plain.r, picture.r);  // exactly, not merely near
    EXPECT_EQ(plain.g, picture.g);
    EXPECT_EQ(plain.b, picture.b);
    // The ground's blue is 0.9 x 255, about 230. Even the faintest tint, blue 0.4 at alpha 0.02,
    // brings it to about 227, so 230 would mean that nothing was blended here.
    EXPECT_NE(plain.b, 230) << "the rectangle was not drawn over the ground";
    y += 150;
  }
}

TEST_F(RendererTest, InactiveObjectsAndDisabledImagesAreNotDrawn) {
  Picture("Off", {-150, 0}, {200, 200}, kRed).gameObject().SetActive(false);
  Picture("Muted", {150, 0}, {200, 200}, kRed).SetEnabled(false);
  GameObject& parent = Widget("Parent", {0, 300}, {10, 10});
  // The child itself stays active; it has to disappear because its parent is switched off.
  Picture("UnderOff", {0, 0}, {200, 200}, kRed, &parent);
  parent.SetActive(false);
  Draw();
  EXPECT_RGB(At({-150, 0}), 0, 0, 0);
  EXPECT_RGB(At({150, 0}), 0, 0, 0);
  EXPECT_RGB(At({0, 300}), 0, 0, 0);
}

TEST_F(RendererTest, HalfARadialFillShowsOneSideOnly) {
  Image& clockwise = Picture("Clockwise", {-180, 0}, {200, 200}, kRed);
  clockwise.fill = Image::Fill::Radial360;
  clockwise.fillAmount = 0.5f;
  Image& anticlockwise = Picture("Anticlockwise", {180, 0}, {200, 200}, kRed);
  anticlockwise.fill = Image::Fill::Radial360;
  anticlockwise.fillAmount = 0.5f;
  anticlockwise.fillClockwise = false;
  Draw();
  // From the top, clockwise fills the right half first.
  EXPECT_RGB(At({-180 + 50, 50}), 255, 0, 0);
  // About 148 degrees clockwise from the top, so still inside the half turn of 180.
  EXPECT_RGB(At({-180 + 50, -80}), 255, 0, 0);
  EXPECT_RGB(At({-180 - 50, 50}), 0, 0, 0);
  EXPECT_RGB(At({-180 - 50, -80}), 0, 0, 0);
  EXPECT_RGB(At({180 - 50, 50}), 255, 0, 0);
  EXPECT_RGB(At({180 + 50, 50}), 0, 0, 0);

  clockwise.fillAmount = 0.25f;  // the top-right quarter only
  Draw();
  EXPECT_RGB(At({-180 + 50, 50}), 255, 0, 0);
  // A quarter sweep ends at 90 degrees; this point is at 135, filled by the half turn before but
  // not now.
  EXPECT_RGB(At({-180 + 50, -50}), 0, 0, 0);
}

// Black text on a white ground, so that ink can be found by counting dark pixels. The ground is
// made before the label in order to lie under it.
class TextRenderTest : public RenderFixture {
 protected:
  TextRenderTest() {
    Picture("White", {0, 0}, {720, 1280}, kWhite);
    text = Widget("Label", {0, 200}, {600, 200}).AddComponent<Text>();
    text->text = "QUORVEX";
    text->fontSize = 80;
  }
  // The label's rectangle from its lower left corner: centre (0, 200) less half of 600 x 200. It
  // must follow the position and size given in the constructor.
  static constexpr Rect kLabel{-300, 100, 600, 200};
  // The leftmost and rightmost dark columns inside the label, in design units.
  std::pair<float, float> InkSpan() const {
    // Scans strips 2 units wide, and high is the left edge of the last inked one, so up to 2 units
    // short of the ink's end. Without ink the result is 1e9 and -1e9, whose middle is 0: a
    // centring check needs a separate check that something was drawn.
    float low = 1e9f;
    float high = -1e9f;
    for (float x = kLabel.x; x < kLabel.x + kLabel.w; x += 2) {
      if (CountIn({x, kLabel.y, 2, kLabel.h}, Dark) > 0) {
        low = std::min(low, x);
        high = std::max(high, x);
      }
    }
    return {low, high};
  }
  Text* text = nullptr;
};

TEST_F(TextRenderTest, TextInksItsRectangleAndNothingOutside) {
  Draw();
  EXPECT_GT(CountIn(kLabel, Dark), 200);
  EXPECT_EQ(CountIn({-360, -640, 720, 740}, Dark), 0);  // everything below the label
  EXPECT_EQ(CountIn({-360, 300, 720, 340}, Dark), 0);   // everything above it
  const auto [low, high] = InkSpan();
  EXPECT_NEAR((low + high) / 2, 0, 12);  // centred
}

TEST_F(TextRenderTest, AlignmentMovesTheTextToItsSide) {
  text->alignment = Text::Align::Left;
  Draw();
  EXPECT_LT(InkSpan().first, kLabel.x + 10);
  text->alignment = Text::Align::TopRight;
  Draw();
  EXPECT_GT(InkSpan().second, kLabel.x + kLabel.w - 12);
  // The label runs from y 100 to 300. This strip is 220 to 300 and the next 100 to 180; the 40
  // units between are left out, as the line may reach into them.
  EXPECT_GT(CountIn({kLabel.x, kLabel.y + 120, kLabel.w, 80}, Dark), 0);
  EXPECT_EQ(CountIn({kLabel.x, kLabel.y, kLabel.w, 80}, Dark), 0);  // nothing in the bottom part
}

TEST_F(TextRenderTest, LetterSpacingWidensTheLine) {
  // Measured without spacing first, so that the letters' own widths cancel out in the difference.
  Draw();
  const auto plain = InkSpan();
  text->letterSpacing = 12;
  Draw();
  const auto spaced = InkSpan();
  // Six gaps of 12 units each.
  EXPECT_NEAR((spaced.second - spaced.first) - (plain.second - plain.first), 72, 12);
}

TEST_F(TextRenderTest, OutlineDrawsBehindInItsOwnColour) {
  // White on white leaves the letters invisible, so red pixels can come from the outline alone.
  text->color = kWhite;
  Draw();
  EXPECT_EQ(CountIn(kLabel, Reddish), 0);
  text->outline = true;
  text->outlineColor = kRed;
  text->outlineWidth = 3;
  Draw();
  EXPECT_GT(CountIn(kLabel, Reddish), 100);
}

TEST_F(TextRenderTest, CharactersTheLatinFaceLacksUseTheCjkFace) {
  text->text = "分数";
  Draw();
  EXPECT_GT(CountIn(kLabel, Dark), 200);
  EXPECT_FALSE(engine().log.Contains("font"));
}

TEST_F(TextRenderTest, TextIsRasterisedOncePerLook) {
  Draw();
  Draw();
  EXPECT_EQ(renderer().cachedTexts(), 1u);
  text->color = kRed;  // tinted, not rasterised again
  // The scale too is applied as the label is drawn and makes no second entry.
  text->gameObject().SetLocalScale(1.2f);
  Draw();
  EXPECT_EQ(renderer().cachedTexts(), 1u);
  text->text = "2048";
  Draw();
  // The old text is still held: an entry goes only after TextCache::kIdleFrames frames without
  // use.
  EXPECT_EQ(renderer().cachedTexts(), 2u);
}

class NoFontsTest : public RenderFixture {
 protected:
  NoFontsTest() : RenderFixture(false) {}
};

TEST_F(NoFontsTest, AMissingFontDrawsNothingAndSaysSoOnce) {
  Picture("White", {0, 0}, {720, 1280}, kWhite);
  Text& text = *Widget("Label", {0, 0}, {600, 200}).AddComponent<Text>();
  text.text = "SCORE";
  Draw();
  // The second frame meets the same missing font and must not log it again.
  Draw();
  EXPECT_EQ(CountIn({-300, -100, 600, 200}, Dark), 0);
  int fontErrors = 0;
  // Adds 1 for each captured line that names the face.
  for (const auto& line : engine().log.Captured()) fontErrors += line.text.find("Comfortaa-Regular") != std::string::npos;
  EXPECT_EQ(fontErrors, 1);
}

TEST_F(RendererTest, SpriteTexturesAreDroppedWithTheirSprites) {
  Image& image = Picture("Sprite", {0, 0}, {100, 100}, kWhite);
  // The test keeps no pointer of its own, so the reset below lets go of the sprite itself.
  image.sprite = GreenBlueSprite();
  Draw();
  EXPECT_EQ(renderer().cachedTextures(), 1u);
  image.sprite.reset();
  Draw();
  EXPECT_EQ(renderer().cachedTextures(), 0u);
  EXPECT_RGB(At({0, 0}), 255, 255, 255);  // without a sprite, a plain rectangle
}

TEST_F(RendererTest, ParticlesAreDrawnWhereTheyFly) {
  GameObject& emitter = Widget("Burst", {0, 0}, {10, 10});
  auto& burst = *emitter.AddComponent<ParticleBurst>();
  burst.count = 40;
  burst.startColor = burst.endColor = kRed;
  burst.startSize = burst.endSize = 20;
  // With equal limits, no spread and no gravity the particles fly together: 300 units a second for
  // half a second puts them at x 150.
  burst.speedMin = burst.speedMax = 300;
  burst.direction = 0;  // to the right
  burst.spread = 0;
  burst.gravity = 0;
  burst.Play();
  for (int i = 0; i < 30; ++i) scene().RunFrameCalls();  // half a second
  Draw();
  EXPECT_RGB(At({150, 0}), 255, 0, 0);
  // The particles left at once, so none remains at the emitter.
  EXPECT_RGB(At({0, 0}), 0, 0, 0);
}

TEST_F(RendererTest, ACaptureSurvivesThePngRoundTrip) {
  Picture("Red", {-100, 0}, {200, 200}, kRed);
  Image& sprite = Picture("Sprite", {150, 300}, {200, 200}, kWhite);
  sprite.sprite = GreenBlueSprite();
  Draw();
  const auto file = root() / "frame.png";
  ASSERT_TRUE(renderer().SavePng(file));
  SurfacePtr loaded(IMG_Load(file.c_str()));
  ASSERT_TRUE(loaded);
  ASSERT_EQ(loaded->w, kWidth);
  ASSERT_EQ(loaded->h, kHeight);
  Sprite back;
  // A PNG may load in another pixel layout, so it is brought to that of the frame before the two
  // are compared.
  back.pixels.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  // Window pixels, counted from the top left: the ground, the red picture, then the sprite's green
  // and blue halves. For example (130, 320) is 130 x 2 - 360 = -100 across and 0 up, the middle of
  // the red.
  for (auto [x, y] : {std::pair{0, 0}, std::pair{130, 320}, std::pair{210, 170}, std::pair{280, 170}}) {
    SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
    const Rgba a = PixelOf(*frame(), x, y);
    const Rgba b = PixelOf(back, x, y);
    EXPECT_EQ(std::tie(a.r, a.g, a.b, a.a), std::tie(b.r, b.g, b.b, b.a));
  }
  // Checks a known colour as well, since two blank pictures would also agree with each other.
  EXPECT_RGB(PixelOf(back, 130, 320), 255, 0, 0);
}

// The frame as a picture to draw (the pause panel's background) keeps its
// pixels in its texture alone, gives them back when asked, and drawn back
// over another frame shows the frame it was read from, pixel for pixel.
TEST_F(RendererTest, AFramePictureDrawnBackShowsTheFrameItWasReadFrom) {
  Image& under = Picture("Under", {0, 0}, {720, 1280}, kRed);
  Image& sprite = Picture("Sprite", {50, 80}, {300, 200}, {1, 1, 1, 0.7f});
  sprite.sprite = GreenBlueSprite();
  Draw();
  // Held here because the next Draw() makes another frame, and this one is what both later
  // readings are compared with.
  const SpritePtr shot = frame();
  const SpritePtr picture = renderer().CapturePicture();
  ASSERT_TRUE(picture);
  EXPECT_FALSE(picture->opaque) << "read from an output with alpha, as the headless one is";
  EXPECT_FALSE(picture->pixels.decoded()) << "its texture is its only copy";
  EXPECT_EQ(picture->size(), (Vec2{kWidth, kHeight}));

  // With the old scene blackened and hidden, its colours can reach the next frame only through the
  // picture.
  under.color = kBlack;
  sprite.gameObject().SetActive(false);
  Picture("Back", {0, 0}, {720, 1280}, kWhite).sprite = picture;
  Draw();
  // Testing the pixels reads them back, so decoded() has to be asked before this.
  ASSERT_TRUE(picture->pixels) << "read back from the texture";
  for (int y = 0; y < kHeight; y += 7) {
    for (int x = 0; x < kWidth; x += 5) {
      const Rgba drawn = PixelOf(*frame(), x, y);
      const Rgba read = PixelOf(*picture, x, y);
      const Rgba was = PixelOf(*shot, x, y);
      // Stops at the first differing point instead of reporting thousands.
      ASSERT_EQ(std::tie(drawn.r, drawn.g, drawn.b), std::tie(was.r, was.g, was.b)) << x << "," << y;
      ASSERT_EQ(std::tie(read.r, read.g, read.b), std::tie(was.r, was.g, was.b)) << x << "," << y;
    }
  }
}

TEST(RendererCapture, NothingToCaptureBeforeTheFirstFrame) {
  EngineOptions options;
  options.headless = true;
  options.memoryStore = true;
  Engine engine(options);
  engine.log.SetEcho(false);
  // Contains() below needs the lines kept.
  engine.log.SetCapture(true);
  Renderer& renderer = engine.renderer();
  EXPECT_EQ(renderer.Capture(), nullptr);
  EXPECT_EQ(renderer.CapturePicture(), nullptr);
  // Asked before SavePng, so the message comes from the two captures above.
  EXPECT_TRUE(engine.log.Contains("no frame drawn"));
  EXPECT_FALSE(renderer.SavePng(std::filesystem::path(::testing::TempDir()) / "never.png"));
  EXPECT_EQ(renderer.cachedTexts(), 0u);
}

}  // namespace
}  // namespace qv::test
