/*
 * Builds the triangle fan for a radial fill. Corners and cut edges are both expressed as sweep
 * angles from straight up, so the outline is the start point, the corners already passed, and the
 * point where the sweep stops.
 */
#include "platform/render/RadialFill.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qv {
namespace {

constexpr float kTurn = 6.28318530718f;

// Angle of a direction measured from straight up, growing in sweep direction.
float SweepAngle(Vec2 d, bool clockwise) {
  // Passing x before y puts angle 0 at straight up instead of along x; clockwise, (1, 0) gives a
  // quarter turn. Negating x mirrors this for the other direction.
  const float a = std::atan2(clockwise ? d.x : -d.x, d.y);
  return a < 0 ? a + kTurn : a;
}

// Where the ray from the centre at a sweep angle leaves the rectangle.
Vec2 EdgePoint(Vec2 centre, Vec2 half, float angle, bool clockwise) {
  Vec2 d{std::sin(angle), std::cos(angle)};
  if (!clockwise) d.x = -d.x;
  // The ray leaves through whichever side it reaches first. A component near zero would divide by
  // zero, so its side is put too far away to win.
  const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
  const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
  return centre + d * std::min(tx, ty);
}

}  // namespace

std::vector<Vec2> RadialFillFan(const Rect& rect, float amount, bool clockwise) {
  std::vector<Vec2> fan;
  RadialFillFan(rect, amount, clockwise, fan);
  return fan;
}

void RadialFillFan(const Rect& rect, float amount, bool clockwise, std::vector<Vec2>& fan) {
  fan.clear();
  if (amount <= 0 || rect.w <= 0 || rect.h <= 0) return;
  const float sweep = std::min(amount, 1.0f) * kTurn;
  const Vec2 half{rect.w * 0.5f, rect.h * 0.5f};
  const Vec2 centre{rect.x + half.x, rect.y + half.y};

  struct Corner {
    float angle;
    Vec2 point;
  };
  std::array<Corner, 4> corners;
  const std::array<Vec2, 4> offsets{Vec2{half.x, half.y}, Vec2{half.x, -half.y}, Vec2{-half.x, -half.y},
                                    Vec2{-half.x, half.y}};
  for (size_t i = 0; i < 4; ++i) corners[i] = {SweepAngle(offsets[i], clockwise), centre + offsets[i]};
  // The offsets are listed in clockwise order, so an anticlockwise fill needs the sort.
  std::sort(corners.begin(), corners.end(), [](const Corner& a, const Corner& b) { return a.angle < b.angle; });

  fan.push_back(centre);
  fan.push_back(EdgePoint(centre, half, 0, clockwise));
  for (const Corner& corner : corners) {
    // A quarter fill of a square passes only the corner at an eighth of a turn, giving four
    // points: centre, top middle, that corner, side middle. A full fill passes all four corners
    // and ends back at the top, with seven points.
    if (corner.angle < sweep) fan.push_back(corner.point);
  }
  fan.push_back(EdgePoint(centre, half, sweep, clockwise));
}

}  // namespace qv
