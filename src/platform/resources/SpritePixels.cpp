/*
 * Delivers a picture's pixels on demand, into a surface kept here or into the caller's memory,
 * taking primed pixels before running the decoder.
 */
#include "platform/resources/SpritePixels.h"

#include <cstdint>
#include <cstring>
#include <utility>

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
    if (surface && DecodeInto(surface->pixels, surface->pitch)) surface_ = std::move(surface);
    // Dropped on success as well as failure: the surface now holds the pixels, and a failed
    // attempt is not repeated.
    decode_ = nullptr;
  }
  return surface_.get();
}

bool SpritePixels::DecodeInto(void* pixels, int pitch) const {
  if (!decode_) return false;
  if (!primed_.bytes.empty()) {
    const RgbaPicture decoded = std::exchange(primed_, RgbaPicture{});
    const size_t rowBytes = static_cast<size_t>(width_) * 4;
    // Primed rows are packed, while the target may pad its rows: at width 3 each copy is 12 bytes,
    // though pitch may be 16.
    for (int row = 0; row < height_; ++row) {
      std::memcpy(static_cast<uint8_t*>(pixels) + static_cast<ptrdiff_t>(row) * pitch,
                  decoded.bytes.data() + row * rowBytes, rowBytes);
    }
    return true;
  }
  if (decode_(pixels, pitch)) return true;
  decode_ = nullptr;
  return false;
}

bool SpritePixels::DecodeAhead() const {
  if (!onFile()) return false;
  if (!primed_.bytes.empty()) return true;
  RgbaPicture decoded{width_, height_, std::vector<uint8_t>(static_cast<size_t>(width_) * height_ * 4)};
  // primed_ is empty by now, so this runs the decoder.
  if (!DecodeInto(decoded.bytes.data(), width_ * 4)) return false;
  primed_ = std::move(decoded);
  return true;
}

void SpritePixels::Prime(RgbaPicture decoded) const {
  // DecodeInto relies on these sizes when it copies rows, so a mismatch is dropped here.
  if (!onFile() || decoded.width != width_ || decoded.height != height_ ||
      decoded.bytes.size() != static_cast<size_t>(width_) * height_ * 4) {
    return;
  }
  primed_ = std::move(decoded);
}

}  // namespace qv
