/*
 * Describes shapes by signed distance: negative inside, zero on the edge, positive outside, in the
 * units of the coordinates. Shape::Distance picks the formula for the form it holds, then applies
 * growth and stroke; Shape::Bounds gives the box to match, and Coverage turns a distance into
 * soft-edged opacity. The Make functions build polygons or scatters from a few numbers, which the
 * same distance code can measure. With y growing downwards, the angles of stars and arcs start
 * straight up and run clockwise.
 */
#include "assetgen/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "assetgen/Noise.h"

namespace qv::assetgen {
namespace {

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
Vec2 Minus(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }

// Measures against the box shrunk by the radius and subtracts the radius at the end, which rounds
// the corners. In a box 100 by 40 with radius 10 the centre has q = (-40, -10), so the result is
// -10 - 10 = -20, the depth to the nearest side.
float RoundedRectDistance(const RoundedRect& rect, Vec2 p) {
  const Box& b = rect.box;
  const Vec2 half{b.Width() / 2, b.Height() / 2};
  // A radius above half the shorter side would give the inner box a negative size, so it stops
  // there and the short ends become half circles.
  const float radius = std::clamp(rect.radius, 0.0f, std::min(half.x, half.y));
  const Vec2 q{std::abs(p.x - (b.left + half.x)) - (half.x - radius),
               std::abs(p.y - (b.top + half.y)) - (half.y - radius)};
  const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
  return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// Keeps the smallest squared distance to an edge and takes one root at the end; fewer than three
// points enclose nothing and count as far away.
float PolygonDistance(const Polygon& polygon, Vec2 p) {
  const auto& v = polygon.points;
  if (v.size() < 3) return 1e9f;
  float best = Dot(Minus(p, v[0]), Minus(p, v[0]));
  float sign = 1.0f;
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    const Vec2 edge = Minus(v[j], v[i]);
    const Vec2 w = Minus(p, v[i]);
    const float along = std::clamp(Dot(w, edge) / Dot(edge, edge), 0.0f, 1.0f);
    const Vec2 off{w.x - edge.x * along, w.y - edge.y * along};
    best = std::min(best, Dot(off, off));
    // Crossing count along a horizontal ray decides inside or outside.
    const bool above = p.y >= v[i].y;
    // One comparison includes equality and the other does not, so a ray through a corner keeps the
    // right parity and a level edge is not counted at all.
    const bool below = p.y < v[j].y;
    const bool left = edge.x * w.y > edge.y * w.x;
    if ((above && below && left) || (!above && !below && !left)) sign = -sign;
  }
  return sign * std::sqrt(best);
}

float CapsuleDistance(const Capsule& capsule, Vec2 p) {
  const Vec2 edge = Minus(capsule.to, capsule.from);
  const Vec2 w = Minus(p, capsule.from);
  const float length2 = Dot(edge, edge);
  // Both ends at one point would divide by zero; along 0 makes it a circle of the given width.
  const float along = length2 > 0 ? std::clamp(Dot(w, edge) / length2, 0.0f, 1.0f) : 0.0f;
  return Length({w.x - edge.x * along, w.y - edge.y * along}) - capsule.width / 2;
}

float ScatterDistance(const Scatter& scatter, Vec2 p) {
  float best = 1e9f;
  for (std::size_t i = 0; i < scatter.spots.size(); ++i) {
    const Circle& spot = scatter.spots[i];
    const float reach = Length(Minus(p, spot.centre)) - spot.radius;
    if (scatter.stars.empty()) {
      best = std::min(best, reach);
    } else if (reach < best) {
      // A star lies inside its spot, so one the spot cannot bring nearer is skipped.
      best = std::min(best, PolygonDistance(scatter.stars[i], p));
    }
  }
  return best;
}

Box ScatterBounds(const Scatter& scatter) {
  if (scatter.spots.empty()) return Box{};
  Box out{1e9f, 1e9f, -1e9f, -1e9f};
  for (const Circle& spot : scatter.spots) {
    out = {std::min(out.left, spot.centre.x - spot.radius), std::min(out.top, spot.centre.y - spot.radius),
           std::max(out.right, spot.centre.x + spot.radius), std::max(out.bottom, spot.centre.y + spot.radius)};
  }
  return out;
}

}  // namespace

float Shape::Distance(Vec2 p) const {
  const float d = std::visit(
      [&](const auto& form) {
        using T = std::decay_t<decltype(form)>;
        if constexpr (std::is_same_v<T, RoundedRect>) return RoundedRectDistance(form, p);
        if constexpr (std::is_same_v<T, Circle>) return Length(Minus(p, form.centre)) - form.radius;
        if constexpr (std::is_same_v<T, Polygon>) return PolygonDistance(form, p);
        if constexpr (std::is_same_v<T, Capsule>) return CapsuleDistance(form, p);
        if constexpr (std::is_same_v<T, Scatter>) return ScatterDistance(form, p);
      },
      form_) -
                  grow_;
  // The stroke lies inside the grown edge. With stroke 4, d = -2 gives -2 and is in the band,
  // while d = -5 gives max(-5, 1) = 1 and is in the hole.
  return stroke_ > 0 ? std::max(d, -d - stroke_) : d;
}

Box Shape::Bounds() const {
  Box b = std::visit(
      [](const auto& form) {
        using T = std::decay_t<decltype(form)>;
        if constexpr (std::is_same_v<T, RoundedRect>) return form.box;
        if constexpr (std::is_same_v<T, Circle>)
          return Box{form.centre.x - form.radius, form.centre.y - form.radius, form.centre.x + form.radius,
                     form.centre.y + form.radius};
        if constexpr (std::is_same_v<T, Polygon>) {
          if (form.points.empty()) return Box{};
          Box out{form.points[0].x, form.points[0].y, form.points[0].x, form.points[0].y};
          for (const Vec2& v : form.points) {
            out = {std::min(out.left, v.x), std::min(out.top, v.y), std::max(out.right, v.x),
                   std::max(out.bottom, v.y)};
          }
          return out;
        }
        if constexpr (std::is_same_v<T, Capsule>) {
          const float r = form.width / 2;
          return Box{std::min(form.from.x, form.to.x) - r, std::min(form.from.y, form.to.y) - r,
                     std::max(form.from.x, form.to.x) + r, std::max(form.from.y, form.to.y) + r};
        }
        if constexpr (std::is_same_v<T, Scatter>) return ScatterBounds(form);
      },
      form_);
  // A stroke only takes away from the inside, so growth alone changes the box.
  return {b.left - grow_, b.top - grow_, b.right + grow_, b.bottom + grow_};
}

Polygon MakeStar(Vec2 centre, float outerRadius, float innerRadius, int points, float rotationDegrees) {
  Polygon star;
  // Outer and inner corners take turns: 5 points make 10 corners, 36 degrees apart, the first one
  // outer.
  const int corners = std::max(points, 2) * 2;
  const float start = (rotationDegrees - 90.0f) * std::numbers::pi_v<float> / 180.0f;
  for (int i = 0; i < corners; ++i) {
    const float angle = start + static_cast<float>(i) * std::numbers::pi_v<float> * 2 / static_cast<float>(corners);
    const float r = i % 2 == 0 ? outerRadius : innerRadius;
    star.points.push_back({centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)});
  }
  return star;
}

Polygon MakeArc(Vec2 centre, float radius, float width, float fromDegrees, float toDegrees) {
  // One point every 5 degrees or so keeps the edge smooth at icon sizes.
  const int steps = std::max(2, static_cast<int>(std::ceil(std::abs(toDegrees - fromDegrees) / 5.0f)));
  const float inner = std::max(radius - width, 0.0f);
  Polygon arc;
  // Out along the outer edge and back along the inner one makes a single closed outline: 0 to 90
  // degrees takes 18 steps, so 19 points a pass and 38 in all.
  for (int pass = 0; pass < 2; ++pass) {
    const float r = pass == 0 ? radius : inner;
    for (int i = 0; i <= steps; ++i) {
      const int step = pass == 0 ? i : steps - i;  // back along the inner edge
      const float degrees = fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(step) / static_cast<float>(steps);
      const float angle = (degrees - 90.0f) * std::numbers::pi_v<float> / 180.0f;
      arc.points.push_back({centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)});
    }
  }
  return arc;
}

Polygon MakeHeart(Vec2 centre, float halfWidth) {
  // The classic heart curve spans 32 units across; scale it to the width asked.
  const float scale = halfWidth / 16.0f;
  constexpr int kPoints = 72;
  Polygon heart;
  for (int i = 0; i < kPoints; ++i) {
    const float t = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kPoints;
    const float x = 16 * std::pow(std::sin(t), 3.0f);
    const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    // The curve has y upwards, hence the minus. The centre is the curve's origin, not the middle
    // of its height: with halfWidth 32 the scale is 2 and the tip lies 34 below it.
    heart.points.push_back({centre.x + x * scale, centre.y - y * scale});
  }
  return heart;
}

Scatter MakeScatter(const Box& box, int count, float smallest, float largest, int points, float innerShare,
                    std::uint32_t seed) {
  Scatter scatter;
  for (int i = 0; i < count; ++i) {
    const Vec2 centre{box.left + Hash01(i, 0, seed) * box.Width(), box.top + Hash01(i, 1, seed) * box.Height()};
    const float radius = smallest + Hash01(i, 2, seed) * (largest - smallest);
    scatter.spots.push_back({centre, radius});
    // Either each spot gets a star at the same index or stars stays empty, which ScatterDistance
    // takes to mean plain circles.
    if (points >= 2) scatter.stars.push_back(MakeStar(centre, radius, radius * innerShare, points, 0));
  }
  return scatter;
}

// Fades over one unit across the edge: -0.5 and below gives 1, the edge itself 0.5, and 0.5 and
// above 0.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

}  // namespace qv::assetgen
