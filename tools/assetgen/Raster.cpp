/*
 * Turns shapes into coverage masks, reworks those masks and blends paint through them onto an
 * image. Rasterize makes a mask from a shape's distance function; Blurred, Shifted and Dilated
 * each return a new mask of the same size and leave their input alone, so they can be chained
 * before Fill. Reads outside a mask count as no ink, which lets the neighbourhood operations run
 * up to the border without special cases.
 */
#include "assetgen/Raster.h"

#include <algorithm>
#include <cmath>

namespace qv::assetgen {
namespace {

// One running-sum box pass along rows (step 1) or columns (step width).
void BoxPass(std::vector<float>& data, std::vector<float>& scratch, int lines, int length, int lineStride,
             int step, int radius) {
  // The window is the sample itself and `radius` neighbours on each side: radius 1 averages 3
  // samples.
  const float scale = 1.0f / static_cast<float>(2 * radius + 1);
  for (int line = 0; line < lines; ++line) {
    const std::size_t base = static_cast<std::size_t>(line) * static_cast<std::size_t>(lineStride);
    // Samples past either end count as 0, so ink near the border fades instead of being repeated.
    auto at = [&](int i) {
      if (i < 0 || i >= length) return 0.0f;
      return data[base + static_cast<std::size_t>(i) * static_cast<std::size_t>(step)];
    };
    float sum = 0;
    for (int i = -radius; i <= radius; ++i) sum += at(i);
    for (int i = 0; i < length; ++i) {
      // Results wait in `scratch` because the window still subtracts original samples it has
      // passed. With radius 1 and samples 0, 3, 0 the sum is 3 at each step, giving 1, 1, 1;
      // writing in place would spoil the later sums.
      scratch[static_cast<std::size_t>(i)] = sum * scale;
      sum += at(i + radius + 1) - at(i - radius);
    }
    for (int i = 0; i < length; ++i)
      data[base + static_cast<std::size_t>(i) * static_cast<std::size_t>(step)] = scratch[static_cast<std::size_t>(i)];
  }
}

}  // namespace

Mask Rasterize(const Shape& shape, int width, int height) {
  Mask mask(width, height);
  const Box bounds = shape.Bounds();
  // One pixel of margin leaves room for partly covered pixels just outside the outline: bounds
  // from 2.3 to 5.6 visit columns 1 to 6. Clamping keeps the unchecked mask(x, y) in range, and a
  // shape wholly off the canvas leaves the loops empty.
  const int left = std::max(0, static_cast<int>(std::floor(bounds.left)) - 1);
  const int top = std::max(0, static_cast<int>(std::floor(bounds.top)) - 1);
  const int right = std::min(width, static_cast<int>(std::ceil(bounds.right)) + 1);
  const int bottom = std::min(height, static_cast<int>(std::ceil(bounds.bottom)) + 1);
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      // The distance is taken at the pixel's centre, hence the half.
      mask(x, y) = Coverage(shape.Distance({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}));
    }
  }
  return mask;
}

Mask Blurred(const Mask& mask, float radius) {
  Mask out = mask;
  if (radius <= 0 || mask.alpha.empty()) return out;
  // Three box passes of this half-width approximate a Gaussian of sigma ~ radius / 2.
  const int box = std::max(1, static_cast<int>(std::lround(radius / 2.0f)));
  // Sized for the longer side, so the same buffer serves rows and columns.
  std::vector<float> scratch(static_cast<std::size_t>(std::max(mask.width, mask.height)));
  for (int pass = 0; pass < 3; ++pass) {
    // Rows first: lines start `width` apart and samples are adjacent. For columns the two strides
    // swap, and so do the line count and length.
    BoxPass(out.alpha, scratch, out.height, out.width, out.width, 1, box);
    BoxPass(out.alpha, scratch, out.width, out.height, 1, out.width, box);
  }
  return out;
}

Mask Shifted(const Mask& mask, int dx, int dy) {
  Mask out(mask.width, mask.height);
  for (int y = 0; y < mask.height; ++y) {
    // Each target pixel looks back to its source. Ink pushed past the border is lost, and the
    // space it leaves is empty.
    for (int x = 0; x < mask.width; ++x) out(x, y) = mask.At(x - dx, y - dy);
  }
  return out;
}

Mask Dilated(const Mask& mask, float radius) {
  if (radius <= 0) return mask;
  Mask out(mask.width, mask.height);
  // Rounded up so that a fractional radius keeps its rim: 1.5 tries offsets from -2 to 2, and
  // those with no weight are dropped.
  const int reach = static_cast<int>(std::ceil(radius));
  struct Tap {
    int dx, dy;
    float weight;  // soft rim of the brush keeps the grown edge anti-aliased
  };
  std::vector<Tap> brush;
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      const float weight = Coverage(std::hypot(static_cast<float>(dx), static_cast<float>(dy)) - radius);
      if (weight > 0) brush.push_back({dx, dy, weight});
    }
  }
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      float best = 0;
      // The strongest tap wins rather than the sum, so overlapping taps cannot push coverage above
      // the original ink.
      for (const Tap& tap : brush) best = std::max(best, mask.At(x + tap.dx, y + tap.dy) * tap.weight);
      out(x, y) = best;
    }
  }
  return out;
}

InkBox InkBounds(const Mask& mask, float threshold) {
  // Starts inside out, with left and top at the far edges and right and bottom at 0, so the first
  // ink pixel sets all four sides. Without ink it is still inverted, and the return turns it into
  // a zero box.
  InkBox box{mask.width, mask.height, 0, 0};
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      if (mask.At(x, y) <= threshold) continue;
      box.left = std::min(box.left, x);
      box.top = std::min(box.top, y);
      box.right = std::max(box.right, x + 1);
      box.bottom = std::max(box.bottom, y + 1);
    }
  }
  return box.Empty() ? InkBox{} : box;
}

void Fill(Image& image, const Mask& mask, const Paint& paint, float opacity) {
  // Image and mask may differ in size; only the part they share from the top left corner is
  // painted.
  const int height = std::min(image.height, mask.height);
  const int width = std::min(image.width, mask.width);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float coverage = mask.At(x, y) * opacity;
      if (coverage <= 0) continue;
      auto& pixel = image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                                 static_cast<std::size_t>(x)];
      // The paint is sampled at the pixel centre in image coordinates, weakened by the coverage
      // and laid over what is there, so the order of Fill calls decides what ends up on top.
      pixel = Over(Premultiply(paint.At({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}), coverage),
                   pixel);
    }
  }
}

void Fill(Image& image, const Mask& mask, Rgba color) { Fill(image, mask, Paint{SolidPaint{color}, {}}, 1.0f); }

}  // namespace qv::assetgen
