#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// A count or an amount that grows from a stored value: kept within 32 bits
// (2147483647 and one more stays 2147483647) instead of wrapping round, so a
// stored value at its limit never overflows when a game adds to it.
inline int SaturatingAdd(int value, int amount) {
  const int64_t sum = static_cast<int64_t>(value) + amount;
  return static_cast<int>(
      std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
