/*
 * Doubles a value step by step, stopping at the int limit.
 */
#include "board/ValueDoubling.h"

#include <climits>
#include <cstdint>

DoubledValue DoubleValue(int value, int count) {
  if (value < 1 || count <= 0) return {value, false};
  int64_t result = value;
  for (int i = 0; i < count; ++i) {
    // At most twice INT_MAX, which 64 bits hold.
    result *= 2;
    if (result > INT_MAX) return {INT_MAX, true};
  }
  return {static_cast<int>(result), false};
}
