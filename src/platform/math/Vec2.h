/*
 * Small value types for 2D geometry: vectors with component-wise arithmetic, and a rectangle that
 * can test a point.
 */
#pragma once

#include <cmath>

namespace qv {

// A point or direction in design units (y up).
struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
  constexpr Vec2 operator/(Vec2 o) const { return {x / o.x, y / o.y}; }
  constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
  constexpr bool operator==(const Vec2&) const = default;

  float Length() const { return std::sqrt(x * x + y * y); }
  // Rotates counter-clockwise by the angle in degrees.
  Vec2 Rotated(float degrees) const;

  // t is not clamped: 0 gives a, 1 gives b, and values outside that range go beyond them.
  static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

inline Vec2 Vec2::Rotated(float degrees) const {
  // A zero angle returns the vector exactly, with no rounding and no trigonometry.
  if (degrees == 0) return *this;
  const float r = degrees * 3.14159265358979f / 180.0f;
  const float c = std::cos(r);
  const float s = std::sin(r);
  // With y up, (1, 0) turned by 90 degrees becomes about (0, 1).
  return {x * c - y * s, x * s + y * c};
}

// An axis-aligned rectangle: min corner and size.
struct Rect {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;

  // Both edges count as inside, so a point on the border between two touching rectangles is in
  // both.
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

}  // namespace qv
