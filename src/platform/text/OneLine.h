#pragma once

#include <string>
#include <string_view>

namespace qv {

// Outside text (a stored value, a table's piece, a script's line) as it may
// stand inside one log line: every control byte written as an escape (\n,
// \r, \t, \x1B), so that the line stays one line and shows what was there.
std::string OneLine(std::string_view text);

}  // namespace qv
