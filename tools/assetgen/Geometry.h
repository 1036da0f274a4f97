#pragma once
// Shapes as signed distance fields: negative inside, positive outside, in pixels.
// Coverage of a pixel follows from the distance at its centre, which gives
// anti-aliased edges without supersampling.

#include <cstdint>
#include <utility>
#include <variant>
#include <vector>

namespace qv::assetgen {

struct Vec2 {
  float x = 0, y = 0;
};

struct Box {
  float left = 0, top = 0, right = 0, bottom = 0;
  float Width() const { return right - left; }
  float Height() const { return bottom - top; }
};

struct RoundedRect {
  Box box;
  float radius = 0;
};

struct Circle {
  Vec2 centre;
  float radius = 0;
};

struct Polygon {
  std::vector<Vec2> points;
};

// A straight stroke with round caps.
struct Capsule {
  Vec2 from, to;
  float width = 0;
};

// Many small dots or stars strewn over a box: a night sky, bubbles, snowflakes.
// Its edge is the nearest edge of any of them.
struct Scatter {
  std::vector<Circle> spots;   // where each piece lies and how far it reaches
  std::vector<Polygon> stars;  // one a spot when the pieces are stars; empty for dots
};

class Shape {
 public:
  using Form = std::variant<RoundedRect, Circle, Polygon, Capsule, Scatter>;

  explicit Shape(Form form, float stroke = 0.0f, float grow = 0.0f)
      : form_(std::move(form)), stroke_(stroke), grow_(grow) {}

  // With a stroke the shape is the band of that width just inside the edge;
  // grow moves the edge outwards (negative: inwards) and also rounds corners.
  float Distance(Vec2 p) const;
  Box Bounds() const;

 private:
  Form form_;
  float stroke_;
  float grow_;
};

// The points of a star, the first point straight up before rotation.
Polygon MakeStar(Vec2 centre, float outerRadius, float innerRadius, int points, float rotationDegrees);

// A band of a circle from `fromDegrees` to `toDegrees` (0 straight up,
// growing clockwise), `width` wide inside the radius: open rings and arrows.
Polygon MakeArc(Vec2 centre, float radius, float width, float fromDegrees, float toDegrees);

// A heart `halfWidth` across each lobe from the centre, its point down.
Polygon MakeHeart(Vec2 centre, float halfWidth);

// `count` copies seeded over `box`, each `smallest` to `largest` in radius: dots
// when `points` is below 2, else upright stars of that many points whose inner
// radius is `innerShare` of the outer one. The same seed gives the same scatter.
Scatter MakeScatter(const Box& box, int count, float smallest, float largest, int points, float innerShare,
                    std::uint32_t seed);

// Share of a pixel covered by a shape whose edge is `distance` from the pixel centre.
float Coverage(float distance);

}  // namespace qv::assetgen
