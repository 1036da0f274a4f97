#pragma once

#include <cstdint>

// A block value and its relative weight when a new block is drawn (not a
// percentage: the weights of a list need not sum to 100).
struct ValuePer {
  int32_t Value = 0;
  int32_t Per = 0;

  ValuePer() = default;
  ValuePer(int32_t value, int32_t per) : Value(value), Per(per) {}
  bool operator==(const ValuePer&) const = default;
};
