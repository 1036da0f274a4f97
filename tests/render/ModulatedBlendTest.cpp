/*
 * Checks the project's own blending and filling routines against SDL's software renderer, byte for
 * byte. Each drawing test makes noisy pixels from a fixed seed, lets SDL draw on a copy of the
 * target, then has the routine under test draw on the target itself and compares the two buffers
 * whole. The copy has to be taken before the routine draws, since both must start from the same
 * pixels. The last test covers the opposite side: combinations the routines must decline, leaving
 * the target untouched.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/render/ModulatedBlend.h"
#include "platform/render/SdlHandles.h"
#include "platform/resources/SpritePixels.h"

namespace qv {
namespace {

// Fills by pitch rather than by width, so row padding gets noise too and the same loop serves the
// 16-bit format used further down. The generator is passed by reference and moves on with each
// byte, so adding or reordering surfaces changes the noise of those made later.
SurfacePtr NoisySurface(int w, int h, uint32_t format, std::mt19937& random) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format));
  auto* bytes = static_cast<uint8_t*>(surface->pixels);
  for (int i = 0; i < surface->pitch * h; ++i) bytes[i] = static_cast<uint8_t>(random());
  return surface;
}

// The picture's alpha runs through every value, the edges 0 and 255 included.
void SpreadAlpha(SDL_Surface& picture) {
  // Works for formats with alpha in the top byte, which both picture formats used in the cases
  // have. The colour bits below it stay random.
  auto* pixels = static_cast<uint32_t*>(picture.pixels);
  const int count = picture.pitch / 4 * picture.h;
  // Pixel 255 gets alpha 255 and pixel 256 starts again at 0, so a picture needs at least 256
  // pixels to cover the range; the smallest here, 40 by 10, has 400.
  for (int i = 0; i < count; ++i) pixels[i] = (pixels[i] & 0x00FFFFFFu) | (static_cast<uint32_t>(i % 256) << 24);
}

// One drawing to compare. The picture is stretched from its own size to that of the rectangle, so
// equal sizes mean an unscaled draw.
struct Case {
  std::string what;
  uint32_t pictureFormat;
  uint32_t targetFormat;
  int pictureW, pictureH;
  SDL_Rect to;
  SDL_Color tint;
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  // The target's size; none: the rectangle and a margin. Smaller, the
  // rectangle falls partly outside it (a panel sliding in).
  int targetW = 0, targetH = 0;
};

// What SDL's software renderer draws: the picture as a texture copied onto
// the target in the case's mode with the tint as its colour and alpha
// modulation.
std::vector<uint8_t> DrawnBySdl(const SDL_Surface& picture, const SDL_Surface& start, const Case& c) {
  // Draws on a copy, so the caller's surface keeps its starting pixels for the routine under test.
  SurfacePtr target(SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&start), start.format->format, 0));
  // Declared after the surface it draws on and before its texture, so destruction runs texture,
  // renderer, surface.
  SdlRendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
  TexturePtr texture(
      SDL_CreateTexture(renderer.get(), c.pictureFormat, SDL_TEXTUREACCESS_STREAMING, picture.w, picture.h));
  // The texture has the picture's own format, so the bytes go in as they are, with no conversion
  // beforehand.
  SDL_UpdateTexture(texture.get(), nullptr, picture.pixels, picture.pitch);
  SDL_SetTextureBlendMode(texture.get(), c.mode);
  SDL_SetTextureColorMod(texture.get(), c.tint.r, c.tint.g, c.tint.b);
  SDL_SetTextureAlphaMod(texture.get(), c.tint.a);
  SDL_RenderCopy(renderer.get(), texture.get(), nullptr, &c.to);
  // SDL may queue render commands; without the flush the pixels read below could lack the copy.
  SDL_RenderFlush(renderer.get());
  const auto* bytes = static_cast<const uint8_t*>(target->pixels);
  return {bytes, bytes + target->pitch * target->h};
}

TEST(ModulatedBlendTest, DrawsExactlyWhatSdlsSoftwareRendererDraws) {
  const std::vector<Case> cases = {
      {"a full-window background enlarged 1.5 times, fading",
       SDL_PIXELFORMAT_ABGR8888,
       SDL_PIXELFORMAT_RGB888,
       48,
       80,
       {0, 0, 72, 120},
       {255, 255, 255, 128}},
      {"the same onto a target that keeps alpha",
       SDL_PIXELFORMAT_ABGR8888,
       SDL_PIXELFORMAT_ARGB8888,
       48,
       80,
       {0, 0, 72, 120},
       {255, 255, 255, 77}},
      {"a captured frame fading in, unscaled",
       SDL_PIXELFORMAT_ARGB8888,
       SDL_PIXELFORMAT_RGB888,
       64,
       40,
       {0, 0, 64, 40},
       {255, 255, 255, 26}},
      {"a tinted picture, unscaled, in a corner",
       SDL_PIXELFORMAT_ABGR8888,
       SDL_PIXELFORMAT_ARGB8888,
       30,
       20,
       {5, 7, 30, 20},
       {200, 100, 50, 255}},
      {"shrunk by an odd factor, tinted and faded",
       SDL_PIXELFORMAT_ARGB8888,
       SDL_PIXELFORMAT_ARGB8888,
       77,
       53,
       {3, 2, 31, 47},
       {90, 255, 180, 201}},
      {"enlarged in height only, unfaded",
       SDL_PIXELFORMAT_ABGR8888,
       SDL_PIXELFORMAT_RGB888,
       40,
       10,
       {1, 1, 40, 37},
       {255, 255, 255, 255}},
      {"an opaque background enlarged, copied",
       SDL_PIXELFORMAT_ABGR8888,
       SDL_PIXELFORMAT_RGB888,
       48,
       80,
       {0, 0, 72, 120},
       {255, 255, 255, 255},
       SDL_BLENDMODE_NONE},
      {"the same onto a target that keeps alpha",
       SDL_PIXELFORMAT_ABGR8888,
       SDL_PIXELFORMAT_ARGB8888,
       48,
       80,
       {0, 0, 72, 121},
       {255, 255, 255, 255},
       SDL_BLENDMODE_NONE},
      {"nearly vanished",
       SDL_PIXELFORMAT_ABGR8888,
       SDL_PIXELFORMAT_RGB888,
       33,
       33,
       {10, 4, 50, 50},
       {255, 255, 255, 1}},
      {"a background enlarged and faded, sliding up past the bottom",
       SDL_PIXELFORMAT_ABGR8888,
       SDL_PIXELFORMAT_RGB888,
       48,
       80,
       {0, 50, 72, 120},
       {255, 255, 255, 100},
       SDL_BLENDMODE_BLEND,
       72,
       100},
      {"shrunk and tinted, past the left and top edges",
       SDL_PIXELFORMAT_ARGB8888,
       SDL_PIXELFORMAT_ARGB8888,
       77,
       53,
       {-9, -4, 31, 47},
       {90, 255, 180, 201},
       SDL_BLENDMODE_BLEND,
       30,
       40},
      {"unscaled and faded, past the right edge",
       SDL_PIXELFORMAT_ARGB8888,
       SDL_PIXELFORMAT_RGB888,
       64,
       40,
       {10, 0, 64, 40},
       {255, 255, 255, 26},
       SDL_BLENDMODE_BLEND,
       50,
       40},
      {"an opaque background enlarged past every edge, copied",
       SDL_PIXELFORMAT_ABGR8888,
       SDL_PIXELFORMAT_ARGB8888,
       48,
       80,
       {-5, -7, 72, 120},
       {255, 255, 255, 255},
       SDL_BLENDMODE_NONE,
       60,
       100},
  };
  // A fixed seed gives the same noise on every run, so a mismatch can be reproduced.
  std::mt19937 random(25);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SurfacePtr picture = NoisySurface(c.pictureW, c.pictureH, c.pictureFormat, random);
    SpreadAlpha(*picture);
    // With no target size given, the target extends 9 pixels right of the rectangle and 5 below
    // it: {5, 7, 30, 20} gives 44 by 32. A given size can cut the rectangle: {-9, -4, 31, 47} on
    // 30 by 40 leaves 22 columns and all 40 rows to draw.
    SurfacePtr target = c.targetW > 0 ? NoisySurface(c.targetW, c.targetH, c.targetFormat, random)
                                      : NoisySurface(c.to.x + c.to.w + 9, c.to.y + c.to.h + 5, c.targetFormat, random);
    // Must come before the blend below, which overwrites the target.
    const std::vector<uint8_t> expected = DrawnBySdl(*picture, *target, c);

    // The view only points at the picture's pixels, so the surface has to outlive it.
    const PixelView view{picture->pixels, picture->pitch, picture->w, picture->h, c.pictureFormat};
    // The query and the drawing call must agree: a case reported as drawable is then really drawn.
    ASSERT_TRUE(BlendsAsSdl(view, c.targetFormat, c.to, c.tint, c.mode));
    BlendScratch scratch;
    ASSERT_TRUE(BlendAsSdl(view, *target, c.to, c.tint, c.mode, scratch));
    const auto* drawn = static_cast<const uint8_t*>(target->pixels);
    // Counts over the whole buffer, margin included, so a write outside the rectangle fails as
    // well, and the message shows how far off the result is.
    size_t differing = 0;
    for (size_t i = 0; i < expected.size(); ++i) differing += drawn[i] != expected[i];
    EXPECT_EQ(differing, 0u) << "bytes unlike SDL's of " << expected.size();
  }
}

TEST(ModulatedBlendTest, FillsAVeilExactlyAsSdlsSoftwareRendererDoes) {
  struct Veil {
    const char* what;
    uint32_t targetFormat;
    SDL_Rect rect;
    SDL_Color color;
  };
  std::mt19937 random(3);
  // The third veil overhangs the 37 by 29 target on three sides; what remains is the full width of
  // rows 20 to 28.
  for (const Veil& v :
       {Veil{"a dark veil over the window", SDL_PIXELFORMAT_RGB888, {0, 0, 37, 29}, {0, 0, 0, 150}},
        Veil{"a coloured one keeping alpha", SDL_PIXELFORMAT_ARGB8888, {3, 2, 20, 11}, {200, 90, 30, 77}},
        Veil{"past the edges", SDL_PIXELFORMAT_RGB888, {-5, 20, 60, 40}, {255, 255, 255, 1}},
        Veil{"opaque", SDL_PIXELFORMAT_ARGB8888, {1, 1, 9, 9}, {10, 20, 30, 255}}}) {
    SCOPED_TRACE(v.what);
    SurfacePtr target = NoisySurface(37, 29, v.targetFormat, random);
    SurfacePtr expected(SDL_ConvertSurfaceFormat(target.get(), v.targetFormat, 0));
    SdlRendererPtr renderer(SDL_CreateSoftwareRenderer(expected.get()));
    // A renderer's draw blend mode starts as none, which would overwrite the pixels instead of
    // veiling them.
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer.get(), v.color.r, v.color.g, v.color.b, v.color.a);
    SDL_RenderFillRect(renderer.get(), &v.rect);
    SDL_RenderFlush(renderer.get());
    ASSERT_TRUE(FillAsSdl(*target, v.rect, v.color));
    EXPECT_EQ(std::memcmp(target->pixels, expected->pixels, static_cast<size_t>(target->pitch * target->h)), 0);
  }
  // A 16-bit target is refused even though the rectangle fits it exactly.
  SurfacePtr other = NoisySurface(8, 8, SDL_PIXELFORMAT_RGB565, random);
  EXPECT_FALSE(FillAsSdl(*other, {0, 0, 8, 8}, {0, 0, 0, 100}));
}

TEST(ModulatedBlendTest, LeavesToSdlWhatItsOtherBlittersDraw) {
  std::mt19937 random(7);
  SurfacePtr picture = NoisySurface(16, 16, SDL_PIXELFORMAT_ABGR8888, random);
  SurfacePtr target = NoisySurface(32, 32, SDL_PIXELFORMAT_RGB888, random);
  // Kept to prove that the refusals below change no pixel.
  SurfacePtr before(SDL_ConvertSurfaceFormat(target.get(), target->format->format, 0));
  const PixelView view{picture->pixels, picture->pitch, 16, 16, SDL_PIXELFORMAT_ABGR8888};
  const SDL_Color white{255, 255, 255, 255};
  const SDL_Color faded{255, 255, 255, 100};
  struct Refused {
    const char* what;
    PixelView picture;
    SDL_Rect to;
    SDL_Color tint;
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  };
  // These views share the same bytes and differ only in the format they declare, so the format
  // alone decides the outcome.
  PixelView otherFormat = view;
  otherFormat.format = SDL_PIXELFORMAT_RGBA8888;  // alpha in the low byte
  PixelView noAlpha = view;
  noAlpha.format = SDL_PIXELFORMAT_RGB888;
  PixelView label = view;
  label.format = SDL_PIXELFORMAT_ARGB8888;
  BlendScratch scratch;
  // Several entries use 24 by 24 for the 16 by 16 picture, so that being unscaled cannot be what
  // gets them refused.
  for (const Refused& r : {Refused{"a copy neither scaled, tinted nor faded", view, {0, 0, 16, 16}, white},
                           Refused{"a label's the same", label, {0, 0, 16, 16}, white},
                           Refused{"a picture without alpha", noAlpha, {0, 0, 24, 24}, faded},
                           Refused{"a picture format it does not know", otherFormat, {0, 0, 24, 24}, faded},
                           Refused{"an unscaled copy", view, {0, 0, 16, 16}, white, SDL_BLENDMODE_NONE},
                           Refused{"a tinted copy", view, {0, 0, 24, 24}, {255, 0, 0, 255}, SDL_BLENDMODE_NONE},
                           Refused{"another mode", view, {0, 0, 24, 24}, faded, SDL_BLENDMODE_ADD}}) {
    EXPECT_FALSE(BlendAsSdl(r.picture, *target, r.to, r.tint, r.mode, scratch)) << r.what;
  }
  EXPECT_EQ(std::memcmp(target->pixels, before->pixels, static_cast<size_t>(target->pitch * target->h)), 0)
      << "nothing drawn";
  // One extra column, 17 against 16, already counts as scaling, and fading alone is enough too.
  // The offset of 3 leaves the unscaled white copy unaffected.
  EXPECT_FALSE(DrawnByGenericBlitter(view, {3, 3, 16, 16}, white));
  EXPECT_TRUE(DrawnByGenericBlitter(view, {3, 3, 17, 16}, white));
  EXPECT_TRUE(DrawnByGenericBlitter(view, {3, 3, 16, 16}, faded));
  EXPECT_FALSE(BlendsAsSdl(view, SDL_PIXELFORMAT_RGB565, {0, 0, 16, 16}, faded, SDL_BLENDMODE_BLEND))
      << "a target it does not know";
}

}  // namespace
}  // namespace qv
