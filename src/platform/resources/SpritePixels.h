#pragma once
// The pixels of a picture: either given at once as an SDL surface (a capture,
// the placeholder) or decoded from the picture's file when they are first
// asked for, so that start-up decodes only what it draws. The size is known
// without decoding. A picture on file can also be decoded straight into
// memory its user owns (a texture), leaving no surface here to hold the
// pixels a second time; it can then be decoded again when that memory is
// lost. Pixels decoded ahead, on another thread, can be handed over to be
// taken by the first decode. Reads like the surface pointer it stands for.

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace qv {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Pixels in memory of their own, made without SDL (so on any thread): RGBA32
// rows of width * 4 bytes, top row first.
struct RgbaPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> bytes;
};

class SpritePixels {
 public:
  // Writes the width x height pixels as RGBA32 into memory whose rows are
  // `pitch` bytes apart; false when the file cannot be decoded (it says why).
  using Decoder = std::function<bool(void* pixels, int pitch)>;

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

  // Decodes into the caller's memory (RGBA32, width x height) and keeps no
  // copy; false when there is nothing to decode or decoding failed, which is
  // then not tried again.
  bool DecodeInto(void* pixels, int pitch) const;
  // The file's pixels decoded ahead: the next decode takes them instead of
  // reading the file, and they are not kept after it. Ignored for pixels not
  // on file or not of the file's size.
  void Prime(RgbaPicture decoded) const;
  // Decodes the file's pixels now into memory of their own, as if decoded
  // ahead (for a copy of another size made from them alone); false when
  // they are not on file or cannot be decoded.
  bool DecodeAhead() const;
  // The pixels decoded ahead and not taken yet; null when there are none.
  const RgbaPicture* primed() const { return primed_.bytes.empty() ? nullptr : &primed_; }
  // Lets the pixels decoded ahead go (what was made from them has its own
  // copy); the next decode reads the file.
  void DropPrimed() const { primed_ = RgbaPicture{}; }

  int width() const { return surface_ ? surface_->w : width_; }
  int height() const { return surface_ ? surface_->h : height_; }
  // Whether the pixels are in memory here (given, or decoded already).
  bool decoded() const { return surface_ != nullptr; }
  // Whether the pixels still wait in their file (DecodeInto can give them).
  bool onFile() const { return !surface_ && decode_; }
  // No pixels at all: none given, and no file left to decode them from.
  bool empty() const { return !surface_ && !decode_; }

 private:
  mutable SurfacePtr surface_;
  mutable RgbaPicture primed_;  // taken by the next decode; empty when none
  mutable Decoder decode_;  // dropped once it fails: a failed decode is not retried
  int width_ = 0;
  int height_ = 0;
};

}  // namespace qv
