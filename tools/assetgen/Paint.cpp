/*
 * Computes a fill colour from a position alone. Paint::At gets the base colour from Base, which
 * switches on the paint kind and leaves boards to Planks, then darkens it with the optional grain.
 * Stripes and boards are anchored to the coordinate origin, not to the shape they fill.
 */
#include "assetgen/Paint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "assetgen/Noise.h"

namespace qv::assetgen {
namespace {

// Floor keeps patterns continuous below zero: -0.25 gives 0.75.
float Fraction(float v) { return v - std::floor(v); }

Rgba Planks(const PlanksPaint& planks, Vec2 p) {
  const float column = p.x / planks.plankWidth;
  const int board = static_cast<int>(std::floor(column));
  const float across = Fraction(column) * planks.plankWidth;
  const std::uint32_t seed = planks.seed;
  // The second argument of Hash01 separates the board's random values: 0 for shade, 1 for figure
  // shift, 2 for joint height. Reusing one would tie two traits together.
  Rgba wood = Mix(planks.light, planks.dark, 0.2f + 0.6f * Hash01(board, 0, seed));
  // Each board has its own figure, shifted so neighbours do not line up.
  const float figure = WoodFigure(p.x + Hash01(board, 1, seed) * 500.0f, p.y, 11.0f, seed + static_cast<std::uint32_t>(board));
  wood = Shaded(wood, 1.0f - 0.22f * figure);
  // A soft lengthwise sheen: boards are slightly convex.
  const float centre = std::abs(across / planks.plankWidth - 0.5f) * 2.0f;
  wood = Shaded(wood, 1.04f - 0.08f * centre * centre);

  const float boardLength = 900.0f;
  // Distance down from the last butt joint; the hash shifts it by up to one board length.
  const float joint = Fraction((p.y + Hash01(board, 2, seed) * boardLength) / boardLength) * boardLength;
  const float seamDistance = std::min({across, planks.plankWidth - across, joint, boardLength - joint});
  // Each board draws only its half of the seam, and its neighbour the other. A width of 2 is solid
  // for 1 pixel on each side, then fades out by 2.5.
  const float seam = 1.0f - Smoothstep(planks.seamWidth * 0.5f, planks.seamWidth * 0.5f + 1.5f, seamDistance);
  // A thin lit lip just after each seam reads as a bevelled board edge.
  const float lip = across > planks.seamWidth && across < planks.seamWidth + 3.0f ? 0.06f : 0.0f;
  return Mix(Shaded(wood, 1.0f + lip), planks.seam, seam * planks.seam.a);
}

Rgba Base(const Paint& paint, Vec2 p) {
  return std::visit(
      [&](const auto& kind) -> Rgba {
        using T = std::decay_t<decltype(kind)>;
        if constexpr (std::is_same_v<T, SolidPaint>) return kind.color;
        if constexpr (std::is_same_v<T, VerticalPaint>) {
          // Equal rows would divide by zero, so the top colour is used throughout.
          const float span = kind.to - kind.from;
          return Mix(kind.top, kind.bottom, span != 0 ? (p.y - kind.from) / span : 0.0f);
        }
        if constexpr (std::is_same_v<T, RadialPaint>) {
          const float d = std::hypot(p.x - kind.centre.x, p.y - kind.centre.y);
          return Mix(kind.inner, kind.outer, kind.radius > 0 ? d / kind.radius : 1.0f);
        }
        if constexpr (std::is_same_v<T, StripesPaint>) {
          const float angle = kind.angleDegrees * std::numbers::pi_v<float> / 180.0f;
          // Counted in periods, each holding both stripes: a width of 16 means two stripes of 8
          // pixels.
          const float along = (p.x * std::cos(angle) + p.y * std::sin(angle)) / kind.width;
          // Each stripe is half a period; the distance to the nearest boundary in
          // pixels anti-aliases the edges.
          const float phase = Fraction(along);
          const float boundary = std::min({phase, std::abs(phase - 0.5f), 1.0f - phase}) * kind.width;
          const bool inFirst = phase < 0.5f;
          const Rgba own = inFirst ? kind.first : kind.second;
          const Rgba other = inFirst ? kind.second : kind.first;
          // On a boundary the two colours mix half and half; from half a pixel away the stripe has
          // its own colour alone.
          return Mix(other, own, Clamp01(boundary + 0.5f));
        }
        if constexpr (std::is_same_v<T, PlanksPaint>) return Planks(kind, p);
      },
      paint.kind);
}

}  // namespace

Rgba Paint::At(Vec2 p) const {
  const Rgba base = Base(*this, p);
  if (grain.amount <= 0) return base;
  return Shaded(base, 1.0f - grain.amount * WoodFigure(p.x, p.y, grain.spacing, grain.seed));
}

}  // namespace qv::assetgen
