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
    const Decoder decode = std::move(decode_);
    decode_ = nullptr;
    surface_ = decode();
  }
  return surface_.get();
}

}  // namespace qv
