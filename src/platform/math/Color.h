#pragma once

#include <optional>
#include <string_view>

namespace qv {

// A colour with channels from 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  constexpr bool operator==(const Color&) const = default;

  static constexpr Color Lerp(Color p, Color q, float t) {
    return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }

  // Parses an HTML colour: #RGB, #RGBA, #RRGGBB, #RRGGBBAA or a colour name
  // (red, cyan, blue, darkblue, lightblue, purple, yellow, lime, fuchsia, white,
  // silver, grey, gray, black, orange, brown, maroon, green, olive, navy, teal,
  // aqua, magenta). Nothing when the text is none of these.
  static std::optional<Color> ParseHtml(std::string_view text);
};

}  // namespace qv
