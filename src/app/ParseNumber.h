#pragma once

#include <string>

#include "platform/text/CharConv.h"

// Reads the whole text as one number of type N; false when it is not one or
// something follows it. For the command line's values.
template <class N>
bool ParseNumber(const std::string& text, N& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = qv::FromChars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}
