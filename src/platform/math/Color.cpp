/*
 * Turns HTML colour text into a Color. Text that starts with # goes straight to the hex parser;
 * other text is lowercased and looked up in a name table whose values are hex digits too, so both
 * routes end in the same parser. Text that fits neither gives an empty optional, not a default
 * colour.
 */
#include "platform/math/Color.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace qv {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<Color> ParseHex(std::string_view digits) {
  const size_t n = digits.size();
  if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
  const bool shortForm = n <= 4;
  const size_t channels = shortForm ? n : n / 2;
  // Alpha keeps this 1 when the digits hold three channels, as in f00 or 0000a0.
  std::array<float, 4> value{1, 1, 1, 1};
  for (size_t ch = 0; ch < channels; ++ch) {
    int byte = 0;
    if (shortForm) {
      const int d = HexDigit(digits[ch]);
      if (d < 0) return std::nullopt;
      // A single digit means that digit doubled: f gives 15 * 17 = 255, the same as ff, and 8
      // gives 136, the same as 88.
      byte = d * 17;
    } else {
      const int hi = HexDigit(digits[2 * ch]);
      const int lo = HexDigit(digits[2 * ch + 1]);
      if (hi < 0 || lo < 0) return std::nullopt;
      byte = hi * 16 + lo;
    }
    value[ch] = static_cast<float>(byte) / 255.0f;
  }
  return Color{value[0], value[1], value[2], value[3]};
}

}  // namespace

std::optional<Color> Color::ParseHtml(std::string_view text) {
  if (!text.empty() && text.front() == '#') return ParseHex(text.substr(1));
  static const std::pair<std::string_view, std::string_view> kNames[] = {
      {"red", "f00"},      {"cyan", "0ff"},      {"blue", "00f"},       {"darkblue", "0000a0"},
      {"lightblue", "add8e6"}, {"purple", "800080"}, {"yellow", "ff0"}, {"lime", "0f0"},
      {"fuchsia", "f0f"},  {"white", "fff"},     {"silver", "c0c0c0"},  {"grey", "808080"},
      {"gray", "808080"},  {"black", "000"},     {"orange", "ffa500"},  {"brown", "a52a2a"},
      {"maroon", "800000"}, {"green", "008000"}, {"olive", "808000"},   {"navy", "000080"},
      {"teal", "008080"},  {"aqua", "0ff"},      {"magenta", "f0f"}};
  std::string lower(text);
  // std::tolower is undefined for negative values other than EOF, so a char above 127 has to pass
  // through unsigned char first.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const auto& [name, hex] : kNames) {
    if (lower == name) return ParseHex(hex);
  }
  return std::nullopt;
}

}  // namespace qv
