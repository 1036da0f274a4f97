#include "platform/text/CharConv.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace qv {
namespace {

// What std::from_chars reads and strtod reads too, but differently: a sign
// other than '-', leading space and hexadecimal digits. Parsing stops before
// them, so they are left unread.
std::size_t Readable(const char* first, const char* last) {
  std::size_t length = 0;
  for (const char* at = first; at != last; ++at, ++length) {
    const char c = *at;
    if (c == 'x' || c == 'X' || c == ' ' || c == '\t' || c == '\n' || (c == '+' && at == first)) break;
  }
  return length;
}

template <class N, class Parse>
std::from_chars_result Parsed(const char* first, const char* last, N& value, Parse parse) {
  const std::string text(first, Readable(first, last));
  char* end = nullptr;
  errno = 0;
  const N parsed = parse(text.c_str(), &end);
  if (end == text.c_str()) return {first, std::errc::invalid_argument};
  const char* stop = first + (end - text.c_str());
  if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
  value = parsed;
  return {stop, std::errc()};
}

}  // namespace

std::from_chars_result FromChars(const char* first, const char* last, float& value) {
  return Parsed(first, last, value, [](const char* text, char** end) { return std::strtof(text, end); });
}

std::from_chars_result FromChars(const char* first, const char* last, double& value) {
  return Parsed(first, last, value, [](const char* text, char** end) { return std::strtod(text, end); });
}

// The shortest text that reads back as the same number.
std::to_chars_result ToChars(char* first, char* last, double value) {
  char text[32];
  int length = 0;
  for (int digits = 1; digits <= 17; ++digits) {
    length = std::snprintf(text, sizeof text, "%.*g", digits, value);
    if (std::strtod(text, nullptr) == value) break;
  }
  if (length < 0 || length > last - first) return {last, std::errc::value_too_large};
  std::copy(text, text + length, first);
  return {first + length, std::errc()};
}

}  // namespace qv
