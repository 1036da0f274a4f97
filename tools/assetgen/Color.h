#pragma once
// Colours for the baker: straight-alpha colours as recipes write them, and the
// premultiplied form the canvas composites in.

#include <cstdint>
#include <optional>
#include <string_view>

namespace qv::assetgen {

// Straight (not premultiplied) alpha; every channel in 0..1.
struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};

// Premultiplied alpha, the form "over" is exact in.
struct Premultiplied {
  float r = 0, g = 0, b = 0, a = 0;
};

// "#rgb", "#rrggbb" or "#rrggbbaa"; nothing for any other text.
std::optional<Rgba> ParseColor(std::string_view text);

float Clamp01(float v);
float Smoothstep(float edge0, float edge1, float x);

// Straight interpolation from `from` (t = 0) to `to` (t = 1); t is clamped.
Rgba Mix(Rgba from, Rgba to, float t);
// Multiplies the colour channels (shade below 1, lighten above), clamped; alpha kept.
Rgba Shaded(Rgba c, float factor);
Rgba WithAlpha(Rgba c, float alpha);

Premultiplied Premultiply(Rgba c, float coverage);
// Porter-Duff "over": top composited onto under.
Premultiplied Over(Premultiplied top, Premultiplied under);
Rgba Unpremultiply(Premultiplied p);

// 0..1 to 0..255, rounded and clamped.
std::uint8_t ToByte(float v);

}  // namespace qv::assetgen
