#pragma once
// The pixels of a picture, held as an SDL surface: either given at once (a
// capture, the placeholder) or decoded from the picture's file the first
// time they are asked for, so that start-up decodes only what it draws. The
// size is known without decoding. Reads like the surface pointer it stands for.

#include <SDL.h>

#include <cstddef>
#include <functional>
#include <memory>

namespace qv {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

class SpritePixels {
 public:
  using Decoder = std::function<SurfacePtr()>;

  SpritePixels() = default;
  // Pixels decoded on first use; until then the size is the file's.
  SpritePixels(Decoder decode, int width, int height)
      : decode_(std::move(decode)), width_(width), height_(height) {}

  // Takes the surface, as SurfacePtr::reset does; nothing is decoded then.
  void reset(SDL_Surface* surface = nullptr);
  // The surface, decoding it first if it has not been; null when there are
  // no pixels or decoding failed (the decoder says why, once).
  SDL_Surface* get() const;
  SDL_Surface* operator->() const { return get(); }
  SDL_Surface& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  friend bool operator==(const SpritePixels& pixels, std::nullptr_t) { return pixels.get() == nullptr; }

  int width() const { return surface_ ? surface_->w : width_; }
  int height() const { return surface_ ? surface_->h : height_; }
  // Whether the pixels are in memory (given, or decoded already).
  bool decoded() const { return surface_ != nullptr; }

 private:
  mutable SurfacePtr surface_;
  mutable Decoder decode_;  // dropped once run: a failed decode is not retried
  int width_ = 0;
  int height_ = 0;
};

}  // namespace qv
