#include "platform/resources/SpritePixels.h"

namespace qv {

void SpritePixels::reset(SDL_Surface* surface) {
  surface_.reset(surface);
  decode_ = nullptr;
  width_ = surface ? surface->w : 0;
  height_ = surface ? surface->h : 0;
}

SDL_Surface* SpritePixels::get() const {
  if (!surface_ && decode_) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32));
    if (surface && decode_(surface->pixels, surface->pitch)) surface_ = std::move(surface);
    decode_ = nullptr;
  }
  return surface_.get();
}

bool SpritePixels::DecodeInto(void* pixels, int pitch) const {
  if (!decode_) return false;
  if (decode_(pixels, pitch)) return true;
  decode_ = nullptr;
  return false;
}

}  // namespace qv
