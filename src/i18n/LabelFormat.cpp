/*
 * Scans a text once from left to right, copying it and putting the argument in place of each
 * placeholder. The first malformed brace ends the scan with nullopt, so a caller gets a whole text
 * or none. FillLabelFormat finds the braces, and FillPlaceholder reads what stands between them.
 * WithLineBreaks is a separate pass that shares no state with them.
 */
#include "i18n/LabelFormat.h"

#include <charconv>
#include <cstdlib>

namespace {

constexpr int kWidestPadding = 1000;

// The whole view must be one number: "4x" fails the end check, and a value too large for int fails
// on ec.
bool ReadInt(std::string_view digits, int& out) {
  if (digits.empty()) return false;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
  return ec == std::errc() && end == digits.data() + digits.size();
}

// The placeholder between its braces, "0", "0,-4" or "0:N0", filled; none when malformed.
std::optional<std::string> FillPlaceholder(std::string_view inside, std::string_view argument) {
  // For "0,-4:N0" the item is "0,-4", the index 0 and the width -4, so "ab" gets two blanks after
  // it.
  const std::string_view item = inside.substr(0, inside.find(':'));
  const size_t comma = item.find(',');
  int index = -1;
  if (!ReadInt(item.substr(0, comma), index) || index != 0) return std::nullopt;
  std::string filled(argument);
  if (comma == std::string_view::npos) return filled;
  std::string_view width = item.substr(comma + 1);
  while (!width.empty() && width.front() == ' ') width.remove_prefix(1);
  int padTo = 0;
  // No label pads wider than a line: a wider padding (2 GB of blanks for
  // {0,-2105102745}) is taken for a malformed format.
  if (!ReadInt(width, padTo) || padTo < -kWidestPadding || padTo > kWidestPadding) return std::nullopt;
  const size_t wanted = static_cast<size_t>(std::abs(padTo));
  if (filled.size() < wanted) filled.insert(padTo < 0 ? filled.size() : 0, wanted - filled.size(), ' ');
  return filled;
}

}  // namespace

std::optional<std::string> FillLabelFormat(std::string_view pattern, std::string_view argument) {
  std::string out;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c != '{' && c != '}') {
      out += c;
      continue;
    }
    // Doubled braces are tested before lone ones, or the first half of "}}" would count as lone.
    // "{0}}}" with 7 gives "7}".
    if (i + 1 < pattern.size() && pattern[i + 1] == c) {
      out += c;
      ++i;
      continue;
    }
    if (c == '}') return std::nullopt;
    const size_t close = pattern.find_first_of("{}", i + 1);
    if (close == std::string_view::npos || pattern[close] == '{') return std::nullopt;
    std::optional<std::string> filled = FillPlaceholder(pattern.substr(i + 1, close - i - 1), argument);
    if (!filled) return std::nullopt;
    out += *filled;
    i = close;
  }
  return out;
}

std::string WithLineBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // A backslash at the very end, or before another letter, is copied as it stands.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}
