/*
 * Parses hex colours, adjusts and blends them, and converts between straight and premultiplied
 * alpha. Compositing goes through Premultiply, which folds in coverage, then Over for each layer,
 * then Unpremultiply, with ToByte for storage. The functions share no state.
 */
#include "assetgen/Color.h"

#include <algorithm>
#include <cmath>

namespace qv::assetgen {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<Rgba> ParseColor(std::string_view text) {
  if (text.empty() || text.front() != '#') return std::nullopt;
  text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;
  int digits[8] = {};
  for (std::size_t i = 0; i < text.size(); ++i) {
    digits[i] = HexDigit(text[i]);
    if (digits[i] < 0) return std::nullopt;
  }
  auto channel = [&](std::size_t index) {
    // A single digit is doubled, since d * 17 equals d * 16 + d: "8" means "88", or 136.
    if (text.size() == 3) return static_cast<float>(digits[index] * 17) / 255.0f;
    return static_cast<float>(digits[2 * index] * 16 + digits[2 * index + 1]) / 255.0f;
  };
  return Rgba{channel(0), channel(1), channel(2), text.size() == 8 ? channel(3) : 1.0f};
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

float Smoothstep(float edge0, float edge1, float x) {
  // Equal edges would divide by zero, so they act as a step that is already 1 at the edge itself.
  if (edge0 == edge1) return x < edge0 ? 0.0f : 1.0f;
  const float t = Clamp01((x - edge0) / (edge1 - edge0));
  return t * t * (3.0f - 2.0f * t);
}

Rgba Mix(Rgba from, Rgba to, float t) {
  t = Clamp01(t);
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

Rgba Shaded(Rgba c, float factor) {
  return {Clamp01(c.r * factor), Clamp01(c.g * factor), Clamp01(c.b * factor), c.a};
}

Rgba WithAlpha(Rgba c, float alpha) { return {c.r, c.g, c.b, Clamp01(alpha)}; }

Premultiplied Premultiply(Rgba c, float coverage) {
  const float a = Clamp01(c.a * coverage);
  return {c.r * a, c.g * a, c.b * a, a};
}

Premultiplied Over(Premultiplied top, Premultiplied under) {
  // The lower colour shows through what the top leaves uncovered: a top alpha of 0.5 over an
  // opaque one gives 0.5 + 1 * 0.5 = 1.
  const float keep = 1.0f - top.a;
  return {top.r + under.r * keep, top.g + under.g * keep, top.b + under.b * keep, top.a + under.a * keep};
}

Rgba Unpremultiply(Premultiplied p) {
  // Zero alpha holds no colour to recover and cannot be divided by, so it gives transparent black.
  if (p.a <= 0.0f) return {};
  return {Clamp01(p.r / p.a), Clamp01(p.g / p.a), Clamp01(p.b / p.a), Clamp01(p.a)};
}

std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f)); }

}  // namespace qv::assetgen
