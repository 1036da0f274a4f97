#pragma once

// A brick's value after its pending doublings.
struct DoubledValue {
  int value;
  bool saturated;  // held at INT_MAX: reads as above any board maximum
};

// value × 2^count, held at INT_MAX instead of overflowing (a long chain on
// the highest value would otherwise wrap into a negative value). The bonus
// brick (-1) and a count of 0 keep the value.
DoubledValue DoubleValue(int value, int count);
