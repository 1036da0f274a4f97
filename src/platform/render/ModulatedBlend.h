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
// does not but is tinted or faded.
bool DrawnByGenericBlitter(const PixelView& picture, const SDL_Rect& to, SDL_Color tint);

// Whether BlendAsSdl draws such a copy: of an ABGR8888 picture (the RGBA
// bytes of a picture from a file) or an ARGB8888 one (a label, a captured
// frame) onto an ARGB8888 or RGB888 target, in BLEND mode through SDL's
// generic blitter, or, without blending (mode NONE), an untinted ABGR8888
// picture scaled.
bool BlendsAsSdl(const PixelView& picture, uint32_t targetFormat, const SDL_Rect& to, SDL_Color tint,
                 SDL_BlendMode mode);

// Draws a picture onto a rectangle of a surface as SDL's software renderer
// copies a texture in `mode`, `tint` its colour and alpha modulation: each
// pixel the picture's nearest one, with exactly the sampling and the integer
// arithmetic of the blitter SDL takes for that copy, but several pixels at a
// time: several times faster over a large rectangle (a full-window picture
// fading in costs a third). A rectangle partly outside the surface draws its
// part on it, sampled as the whole rectangle is (as SDL does, through a
// copy of the whole rectangle). False, having drawn nothing, for a copy it
// does not cover (BlendsAsSdl), which the caller leaves to SDL.
bool BlendAsSdl(const PixelView& picture, SDL_Surface& target, const SDL_Rect& to, SDL_Color tint, SDL_BlendMode mode,
                BlendScratch& scratch);

// Fills a rectangle of an ARGB8888 or RGB888 surface with a colour blended
// by its alpha, as SDL's software renderer fills one in BLEND mode (a veil),
// with its arithmetic but several pixels at a time; false, having drawn
// nothing, for another target format.
bool FillAsSdl(SDL_Surface& target, const SDL_Rect& rect, SDL_Color color);

}  // namespace qv
