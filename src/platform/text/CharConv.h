#pragma once

#include <charconv>

namespace qv {

// std::from_chars and std::to_chars, floating-point numbers included. The
// browser build's C++ library converts whole numbers only; there the
// floating-point ones go through the C library, held to the same rules
// (src/platform/web/CharConv.cpp).
template <class N>
std::from_chars_result FromChars(const char* first, const char* last, N& value) {
  return std::from_chars(first, last, value);
}

template <class N>
std::to_chars_result ToChars(char* first, char* last, N value) {
  return std::to_chars(first, last, value);
}

#ifdef __EMSCRIPTEN__
std::from_chars_result FromChars(const char* first, const char* last, float& value);
std::from_chars_result FromChars(const char* first, const char* last, double& value);
std::to_chars_result ToChars(char* first, char* last, double value);
#endif

}  // namespace qv
