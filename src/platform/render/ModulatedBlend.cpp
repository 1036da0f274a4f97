#include "platform/render/ModulatedBlend.h"

#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qv {
namespace {

// x / 255, truncated, for every x up to 255 * 255, without a division.
inline uint32_t Div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// One pixel: SDL's generic blitter's arithmetic for a copy in BLEND mode
// with colour and alpha modulation, which is exact whether or not the draw
// is tinted (a factor of 255 changes nothing). The picture's red sits at bit
// kRedShift, blue at kBlueShift, green at 8 and alpha at 24; the target is
// xRGB, keeping alpha when kTargetAlpha and zero above red otherwise.
template <int kRedShift, int kBlueShift, bool kTargetAlpha>
uint32_t BlendPixel(uint32_t s, uint32_t d, const uint32_t tint[4]) {
  const uint32_t a = Div255((s >> 24) * tint[3]);
  const uint32_t r = Div255(Div255(((s >> kRedShift) & 0xFF) * tint[2]) * a);
  const uint32_t g = Div255(Div255(((s >> 8) & 0xFF) * tint[1]) * a);
  const uint32_t b = Div255(Div255(((s >> kBlueShift) & 0xFF) * tint[0]) * a);
  const uint32_t keep = 255 - a;
  uint32_t out = ((r + Div255(keep * ((d >> 16) & 0xFF))) << 16) | ((g + Div255(keep * ((d >> 8) & 0xFF))) << 8) |
                 (b + Div255(keep * (d & 0xFF)));
  if constexpr (kTargetAlpha) out |= (a + Div255(keep * (d >> 24))) << 24;
  return out;
}

#if defined(__SSE2__)
// x / 255 in each 16-bit lane, for x up to 255 * 255.
inline __m128i Div255(__m128i x) {
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

// Two pixels in 16-bit lanes, blue, green, red, alpha each, as BlendPixel.
template <bool kSwapRedBlue, bool kTargetAlpha>
inline __m128i BlendTwo(__m128i s, __m128i d, __m128i tint) {
  if constexpr (kSwapRedBlue) {
    s = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 0, 1, 2)), _MM_SHUFFLE(3, 0, 1, 2));
  }
  const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  const __m128i modulated = Div255(_mm_mullo_epi16(s, tint));
  const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(modulated, 0xFF), 0xFF);
  const __m128i premultiplied = Div255(_mm_mullo_epi16(modulated, a));
  // The alpha lane carries the modulated alpha itself.
  const __m128i source =
      _mm_or_si128(_mm_andnot_si128(alphaLanes, premultiplied), _mm_and_si128(alphaLanes, modulated));
  const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), a);
  const __m128i out = _mm_add_epi16(source, Div255(_mm_mullo_epi16(keep, d)));
  return kTargetAlpha ? out : _mm_andnot_si128(alphaLanes, out);
}
#endif

// One row of BlendPixel, four pixels at a time where the processor can.
template <int kRedShift, int kBlueShift, bool kTargetAlpha>
void BlendRow(const uint32_t* __restrict source, uint32_t* __restrict target, int width, const uint32_t tint[4]) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i tints =
      _mm_set_epi16(static_cast<short>(tint[3]), static_cast<short>(tint[2]), static_cast<short>(tint[1]),
                    static_cast<short>(tint[0]), static_cast<short>(tint[3]), static_cast<short>(tint[2]),
                    static_cast<short>(tint[1]), static_cast<short>(tint[0]));
  const __m128i zero = _mm_setzero_si128();
  constexpr bool kSwap = kRedShift == 0;
  for (; i + 4 <= width; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(target + i));
    const __m128i low = BlendTwo<kSwap, kTargetAlpha>(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), tints);
    const __m128i high = BlendTwo<kSwap, kTargetAlpha>(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), tints);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(target + i), _mm_packus_epi16(low, high));
  }
#endif
  for (; i < width; ++i) {
    target[i] = BlendPixel<kRedShift, kBlueShift, kTargetAlpha>(source[i], target[i], tint);
  }
}

// One row of SDL's generic scaled copy of an ABGR8888 picture without
// blending (an opaque background enlarged): red and blue swap places, alpha
// is kept by a target that has it and zero otherwise.
template <bool kTargetAlpha>
void CopyRow(const uint32_t* __restrict source, uint32_t* __restrict target, int width, const uint32_t* /*tint*/) {
  const uint32_t keep = kTargetAlpha ? 0xFF00FF00u : 0x0000FF00u;
  for (int i = 0; i < width; ++i) {
    const uint32_t s = source[i];
    target[i] = (s & keep) | ((s & 0xFFu) << 16) | ((s >> 16) & 0xFFu);
  }
}

using RowBlender = void (*)(const uint32_t*, uint32_t*, int, const uint32_t[4]);

RowBlender BlenderFor(const PixelView& picture, uint32_t targetFormat, const SDL_Rect& to, SDL_Color tint,
                      SDL_BlendMode blend) {
  const bool targetAlpha = targetFormat == SDL_PIXELFORMAT_ARGB8888;
  if (!targetAlpha && targetFormat != SDL_PIXELFORMAT_RGB888) return nullptr;
  const bool generic = DrawnByGenericBlitter(picture, to, tint);
  if (blend == SDL_BLENDMODE_NONE) {
    // Only the plain scaled copy; unscaled, SDL's own copy is as fast.
    const bool plain = (tint.r & tint.g & tint.b & tint.a) == 0xFF;
    if (!generic || !plain || picture.format != SDL_PIXELFORMAT_ABGR8888) return nullptr;
    return targetAlpha ? &CopyRow<true> : &CopyRow<false>;
  }
  // Unscaled, untinted and unfaded, SDL's per-pixel alpha blitters copy as
  // fast: they pass over the clear and the opaque pixels.
  if (blend != SDL_BLENDMODE_BLEND || !generic) return nullptr;
  switch (picture.format) {
    case SDL_PIXELFORMAT_ABGR8888:
      return targetAlpha ? &BlendRow<0, 16, true> : &BlendRow<0, 16, false>;
    case SDL_PIXELFORMAT_ARGB8888:
      return targetAlpha ? &BlendRow<16, 0, true> : &BlendRow<16, 0, false>;
    default:
      return nullptr;
  }
}

}  // namespace

bool DrawnByGenericBlitter(const PixelView& picture, const SDL_Rect& to, SDL_Color tint) {
  // An unscaled copy neither tinted nor faded goes through SDL's per-pixel
  // alpha blitters instead, whose arithmetic differs.
  const bool scales = to.w != picture.width || to.h != picture.height;
  return scales || (tint.r & tint.g & tint.b & tint.a) != 0xFF;
}

bool FillAsSdl(SDL_Surface& target, const SDL_Rect& rect, SDL_Color color) {
  const uint32_t format = target.format->format;
  const bool targetAlpha = format == SDL_PIXELFORMAT_ARGB8888;
  if (!targetAlpha && format != SDL_PIXELFORMAT_RGB888) return false;
  const SDL_Rect whole{0, 0, target.w, target.h};
  SDL_Rect area;
  if (!SDL_IntersectRect(&rect, &whole, &area)) return true;  // SDL draws nothing either
  if (SDL_MUSTLOCK(&target) && SDL_LockSurface(&target) != 0) return false;
  // SDL premultiplies the colour once, then keeps (255 - alpha) / 255 of each
  // channel beneath and adds it; a target without alpha gets zero above red.
  const uint32_t a = color.a;
  const uint32_t keep = 255 - a;
  const uint32_t add[4] = {Div255(color.b * a), Div255(color.g * a), Div255(color.r * a), targetAlpha ? a : 0};
  const uint32_t keepAlpha = targetAlpha ? keep : 0;
  auto* row = static_cast<uint8_t*>(target.pixels) + area.y * target.pitch + area.x * 4;
  for (int y = 0; y < area.h; ++y, row += target.pitch) {
    auto* pixels = reinterpret_cast<uint32_t*>(row);
    int i = 0;
#if defined(__SSE2__)
    const __m128i keeps = _mm_set_epi16(
        static_cast<short>(keepAlpha), static_cast<short>(keep), static_cast<short>(keep), static_cast<short>(keep),
        static_cast<short>(keepAlpha), static_cast<short>(keep), static_cast<short>(keep), static_cast<short>(keep));
    const __m128i adds = _mm_set_epi16(
        static_cast<short>(add[3]), static_cast<short>(add[2]), static_cast<short>(add[1]), static_cast<short>(add[0]),
        static_cast<short>(add[3]), static_cast<short>(add[2]), static_cast<short>(add[1]), static_cast<short>(add[0]));
    const __m128i zero = _mm_setzero_si128();
    for (; i + 4 <= area.w; i += 4) {
      const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i));
      const __m128i low = _mm_add_epi16(Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), keeps)), adds);
      const __m128i high = _mm_add_epi16(Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), keeps)), adds);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i), _mm_packus_epi16(low, high));
    }
#endif
    for (; i < area.w; ++i) {
      const uint32_t d = pixels[i];
      pixels[i] = ((Div255(keepAlpha * (d >> 24)) + add[3]) << 24) |
                  ((Div255(keep * ((d >> 16) & 0xFF)) + add[2]) << 16) |
                  ((Div255(keep * ((d >> 8) & 0xFF)) + add[1]) << 8) | (Div255(keep * (d & 0xFF)) + add[0]);
    }
  }
  if (SDL_MUSTLOCK(&target)) SDL_UnlockSurface(&target);
  return true;
}

bool BlendsAsSdl(const PixelView& picture, uint32_t targetFormat, const SDL_Rect& to, SDL_Color tint,
                 SDL_BlendMode blend) {
  return BlenderFor(picture, targetFormat, to, tint, blend) != nullptr;
}

bool BlendAsSdl(const PixelView& picture, SDL_Surface& target, const SDL_Rect& to, SDL_Color tint, SDL_BlendMode mode,
                BlendScratch& scratch) {
  const RowBlender blend = BlenderFor(picture, target.format->format, to, tint, mode);
  if (!blend || !picture.pixels) return false;
  if (picture.width <= 0 || picture.height <= 0 || to.w <= 0 || to.h <= 0 || picture.width > 0xFFFF ||
      picture.height > 0xFFFF || to.w > 0xFFFF || to.h > 0xFFFF) {
    return false;
  }
  // A rectangle partly outside the surface (a panel sliding in): SDL scales
  // the whole picture into a rectangle of its own and copies what lies on
  // the surface; here only that part is drawn, each pixel sampled where the
  // whole rectangle would sample it.
  const SDL_Rect whole{0, 0, target.w, target.h};
  SDL_Rect shown;
  if (!SDL_IntersectRect(&to, &whole, &shown)) return true;  // SDL draws nothing either
  const int skipX = shown.x - to.x;
  const int skipY = shown.y - to.y;
  // SDL's nearest-pixel sampling: 16.16 fixed-point steps from half a step in.
  const int stepX = (picture.width << 16) / to.w;
  const int stepY = (picture.height << 16) / to.h;
  const bool scales = to.w != picture.width;
  if (scales) {
    scratch.columns.resize(static_cast<size_t>(shown.w));
    scratch.row.resize(static_cast<size_t>(shown.w));
    uint32_t x = static_cast<uint32_t>(stepX / 2) + static_cast<uint32_t>(skipX) * static_cast<uint32_t>(stepX);
    for (int& column : scratch.columns) {
      column = static_cast<int>(x >> 16);
      x += static_cast<uint32_t>(stepX);
    }
  }
  if (SDL_MUSTLOCK(&target) && SDL_LockSurface(&target) != 0) return false;
  const uint32_t tints[4] = {tint.b, tint.g, tint.r, tint.a};
  auto* targetRow = static_cast<uint8_t*>(target.pixels) + shown.y * target.pitch + shown.x * 4;
  uint32_t y = static_cast<uint32_t>(stepY / 2) + static_cast<uint32_t>(skipY) * static_cast<uint32_t>(stepY);
  int gatheredRow = -1;
  for (int row = 0; row < shown.h; ++row, targetRow += target.pitch, y += static_cast<uint32_t>(stepY)) {
    const auto* source = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(picture.pixels) +
                                                           static_cast<ptrdiff_t>(y >> 16) * picture.pitch);
    if (scales) {
      // An enlarged picture repeats rows: a row is gathered once.
      if (static_cast<int>(y >> 16) != gatheredRow) {
        for (int i = 0; i < shown.w; ++i) {
          scratch.row[static_cast<size_t>(i)] = source[scratch.columns[static_cast<size_t>(i)]];
        }
        gatheredRow = static_cast<int>(y >> 16);
      }
      source = scratch.row.data();
    } else {
      source += skipX;
    }
    blend(source, reinterpret_cast<uint32_t*>(targetRow), shown.w, tints);
  }
  if (SDL_MUSTLOCK(&target)) SDL_UnlockSurface(&target);
  return true;
}

}  // namespace qv
