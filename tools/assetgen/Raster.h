#pragma once
// The software canvas: a premultiplied float image and coverage masks that
// paints are poured through.

#include <vector>

#include "assetgen/Color.h"
#include "assetgen/Geometry.h"
#include "assetgen/Paint.h"

namespace qv::assetgen {

struct Mask {
  int width = 0, height = 0;
  std::vector<float> alpha;  // row by row, 0..1

  Mask() = default;
  Mask(int w, int h) : width(w), height(h), alpha(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0.0f) {}
  float At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0.0f;
    return alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
  }
  float& operator()(int x, int y) {
    return alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
  }
};

struct Image {
  int width = 0, height = 0;
  std::vector<Premultiplied> pixels;  // row by row, transparent at first

  Image(int w, int h)
      : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) {}
};

// Pixel rows and columns holding ink (half-open: right and bottom are one past).
struct InkBox {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool Empty() const { return right <= left || bottom <= top; }
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

Mask Rasterize(const Shape& shape, int width, int height);
// Approximately Gaussian: three box passes each way; radius 0 returns a copy.
Mask Blurred(const Mask& mask, float radius);
Mask Shifted(const Mask& mask, int dx, int dy);
// Grows the ink by `radius` pixels in every direction (round brush).
Mask Dilated(const Mask& mask, float radius);
InkBox InkBounds(const Mask& mask, float threshold);

// Pours `paint` through the mask onto the image, scaled by opacity.
void Fill(Image& image, const Mask& mask, const Paint& paint, float opacity);
void Fill(Image& image, const Mask& mask, Rgba color);

}  // namespace qv::assetgen
