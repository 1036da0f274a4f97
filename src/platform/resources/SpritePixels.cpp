#include "platform/resources/SpritePixels.h"

#include <cstdint>
#include <cstring>

namespace qv {

void SpritePixels::reset(SDL_Surface* surface) {
  surface_.reset(surface);
  decode_ = nullptr;
  width_ = surface ? surface->w : 0;
  height_ = surface ? surface->h : 0;
}

SDL_Surface* SpritePixels::get() const {
  if (!surface_ && primed_) {
    surface_ = std::move(primed_);
    decode_ = nullptr;
  }
  if (!surface_ && decode_) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32));
    if (surface && decode_(surface->pixels, surface->pitch)) surface_ = std::move(surface);
    decode_ = nullptr;
  }
  return surface_.get();
}

bool SpritePixels::DecodeInto(void* pixels, int pitch) const {
  if (!decode_) return false;
  if (primed_) {
    const SurfacePtr decoded = std::move(primed_);
    const size_t rowBytes = static_cast<size_t>(width_) * 4;
    for (int row = 0; row < height_; ++row) {
      std::memcpy(static_cast<uint8_t*>(pixels) + static_cast<ptrdiff_t>(row) * pitch,
                  static_cast<const uint8_t*>(decoded->pixels) + static_cast<ptrdiff_t>(row) * decoded->pitch,
                  rowBytes);
    }
    return true;
  }
  if (decode_(pixels, pitch)) return true;
  decode_ = nullptr;
  return false;
}

void SpritePixels::Prime(SurfacePtr decoded) const {
  if (!onFile() || !decoded || decoded->w != width_ || decoded->h != height_ ||
      decoded->format->format != SDL_PIXELFORMAT_RGBA32) {
    return;
  }
  primed_ = std::move(decoded);
}

}  // namespace qv
