#pragma once
// What fills a shape: a colour per pixel.

#include <cstdint>
#include <variant>

#include "assetgen/Color.h"
#include "assetgen/Geometry.h"

namespace qv::assetgen {

struct SolidPaint {
  Rgba color;
};

// From `top` at row `from` to `bottom` at row `to`.
struct VerticalPaint {
  Rgba top, bottom;
  float from = 0, to = 1;
};

struct RadialPaint {
  Rgba inner, outer;
  Vec2 centre;
  float radius = 1;
};

struct StripesPaint {
  Rgba first, second;
  float width = 8;
  float angleDegrees = 45;
};

// Vertical boards of one width, each its own shade between light and dark, with
// dark seams between them and a butt joint at a different height on each board.
struct PlanksPaint {
  Rgba light, dark, seam;
  float plankWidth = 120;
  float seamWidth = 2;
  std::uint32_t seed = 1;
};

// Wood figure laid over any paint: `amount` darkens the growth lines.
struct Grain {
  float amount = 0;
  float spacing = 9;
  std::uint32_t seed = 1;
};

struct Paint {
  std::variant<SolidPaint, VerticalPaint, RadialPaint, StripesPaint, PlanksPaint> kind;
  Grain grain;

  Rgba At(Vec2 p) const;
};

}  // namespace qv::assetgen
