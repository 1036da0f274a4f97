#pragma once

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/math/Vec2.h"
#include "platform/resources/SpritePixels.h"

namespace qv {

// A number no other picture of this run has: what is drawn is told apart by
// it, since a new picture can come to live at the address of one let go.
inline uint64_t NextSpriteSerial() {
  static std::atomic<uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

// A picture: its pixels (RGBA; a picture from a file decodes them on first
// use), its size in pixels, and its pivot as a fraction of the size. The
// renderer uploads a texture on first draw.
struct Sprite {
  std::string name;  // the texture's name: the last part of its resource path
  std::string path;  // the resource path it was loaded from, empty for captures
  SpritePixels pixels;
  Vec2 pivot{0.5f, 0.5f};
  // Every pixel fully opaque: drawn untinted by alpha, it needs no blending,
  // which the software renderer does at a fraction of the cost.
  bool opaque = false;
  const uint64_t serial = NextSpriteSerial();

  int width() const { return pixels.width(); }
  int height() const { return pixels.height(); }
  Vec2 size() const { return {static_cast<float>(width()), static_cast<float>(height())}; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace qv
