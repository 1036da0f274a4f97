#pragma once

#include <string>
#include <string_view>

namespace qv {

// UTF-8 text as code points and back; a malformed byte reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace qv
