#pragma once

#include <cstdint>
#include <string>

#include "platform/text/Format.h"

// A coin balance as the panels show it, thousands grouped: "12,345".
inline std::string BalanceText(int coins) { return qv::Format("{0:N0}", {int64_t{coins}}); }
