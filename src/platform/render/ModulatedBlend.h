#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace qv {

// The pixels of a 32-bit picture, read only.
struct PixelView {
  const void* pixels = nullptr;
  int pitch = 0;
  int width = 0;
  int height = 0;
  uint32_t format = SDL_PIXELFORMAT_UNKNOWN;
};

// Storage kept from draw to draw, so that blending allocates nothing once it
// has seen the widest rectangle.
struct BlendScratch {
  std::vector<int> columns;   // the picture's column under each pixel of a row
  std::vector<uint32_t> row;  // a row of the picture at the rectangle's width
};

// Whether SDL's software renderer copies a picture with alpha onto `to` in
// BLEND mode through its generic blitter: a copy that scales, or one that
// does not but is tinted or faded. Then, and only then, BlendModulated draws
// the same pixels.
bool DrawnByGenericBlitter(const PixelView& picture, const SDL_Rect& to, SDL_Color tint);

// Draws a picture onto a rectangle of a surface as SDL's software renderer
// copies a texture in BLEND mode through its generic blitter (see above):
// each pixel the picture's nearest one, its colour multiplied by `tint`, its
// alpha by the tint's, blended by that alpha, with exactly that blitter's
// sampling and integer arithmetic, but in one pass the compiler vectorises:
// several times faster over a large rectangle (a full-window picture fading
// in costs a third). Covers ABGR8888 and ARGB8888 pictures onto ARGB8888 and
// RGB888 surfaces, the rectangle inside the surface; false, having drawn
// nothing, for any other draw, which the caller leaves to SDL.
bool BlendModulated(const PixelView& picture, SDL_Surface& target, const SDL_Rect& to, SDL_Color tint,
                    BlendScratch& scratch);

}  // namespace qv
