/*
 * Fills a pattern in one pass from left to right, copying plain characters and replacing each
 * placeholder it can resolve. Filled-in text goes straight to the output and is not scanned again,
 * so braces inside an argument stay as they are.
 */
#include "platform/text/Format.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "platform/text/CharConv.h"

namespace qv {
namespace {

std::string Plain(const FormatArg& arg) {
  if (const auto* n = std::get_if<int64_t>(&arg)) return std::to_string(*n);
  if (const auto* text = std::get_if<std::string_view>(&arg)) return std::string(*text);
  // The shortest form that reads back as the same double takes at most 24 characters.
  char buffer[32];
  const auto [end, ec] = ToChars(buffer, buffer + sizeof buffer, std::get<double>(arg));
  return ec == std::errc() ? std::string(buffer, end) : std::string();
}

// Nothing when the argument is a text, which N0 cannot format.
bool Grouped(const FormatArg& arg, std::string& out) {
  if (const auto* n = std::get_if<int64_t>(&arg)) {
    out = GroupThousands(*n);
    return true;
  }
  if (const auto* d = std::get_if<double>(&arg)) {
    // Halves round away from zero, as the invariant culture does.
    out = GroupThousands(static_cast<int64_t>(std::round(*d)));
    return true;
  }
  return false;
}

}  // namespace

std::string GroupThousands(int64_t value) {
  const bool negative = value < 0;
  // Through unsigned so that the smallest int64 has a magnitude too.
  uint64_t magnitude = negative ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::string digits = std::to_string(magnitude);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in wherever a multiple of three digits remains: 1234567 gets one before the 2
    // (six left) and the 5 (three left). The test on i keeps 123456 from starting with one.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  // The sign is added last so that it is not counted as a digit: -123 does not become "-,123".
  return negative ? "-" + out : out;
}

std::string Format(std::string_view pattern, std::initializer_list<FormatArg> args) {
  const std::vector<FormatArg> list(args);
  std::string out;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    // Tested before placeholders, so "{{0}}" comes out as "{0}".
    if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
      out += c;
      ++i;
      continue;
    }
    const size_t close = c == '{' ? pattern.find('}', i) : std::string_view::npos;
    if (close == std::string_view::npos) {
      out += c;
      continue;
    }
    const std::string_view inside = pattern.substr(i + 1, close - i - 1);
    const size_t colon = inside.find(':');
    const std::string_view index = inside.substr(0, colon);
    const std::string_view spec = colon == std::string_view::npos ? std::string_view{} : inside.substr(colon + 1);
    size_t n = 0;
    const auto [end, ec] = std::from_chars(index.data(), index.data() + index.size(), n);
    std::string filled;
    // from_chars stops at the first non-digit, so the check of `end` rejects an index such as
    // "0x".
    const bool known = ec == std::errc() && end == index.data() + index.size() && !index.empty() && n < list.size() &&
                       (spec.empty() ? (filled = Plain(list[n]), true) : spec == "N0" && Grouped(list[n], filled));
    out += known ? filled : std::string(pattern.substr(i, close - i + 1));
    // The loop's own increment then steps past the closing brace.
    i = close;
  }
  return out;
}

}  // namespace qv
