#pragma once

#include <span>
#include <utility>
#include <vector>

#include "data/ValuePer.h"
#include "platform/time/Random.h"

// The value a board falls back to when there is nothing to draw: every
// tutorial brick is a 2, and so is the brick of a broken weights list.
inline constexpr int kFallbackNextValue = 2;

// What decides the draw besides the weights, read from the player data.
struct NextValueRules {
  bool courseDone = false;  // the classic tutorial has been completed
  int gameMode = 0;         // 0 classic, 1 hard, 2 levels
  int maxValue = 8192;      // entries above the board maximum are never drawn
};

// The value of the next brick to shoot. Classic and hard games before the
// tutorial is completed always get a 2 (no chance is used); otherwise a value
// is drawn by weight.
int DrawNextValue(std::span<const ValuePer> weights, const NextValueRules& rules, qv::Random& random);

// Draws one value with probability Per / (sum of Per) among the entries whose
// Value lies in 2..maxValue and whose Per is positive, walking them in list
// order. With no such entry it logs an error and returns kFallbackNextValue.
int DrawWeightedValue(std::span<const ValuePer> weights, int maxValue, qv::Random& random);

// The values DrawWeightedValue can give and the chance of each, in list
// order; empty when it would fall back. For whatever looks ahead (the bot).
std::vector<std::pair<int, double>> WeightedValueChances(std::span<const ValuePer> weights, int maxValue);
