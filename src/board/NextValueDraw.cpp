/*
 * Picks the next brick's value by a weighted draw in two passes: one sums the usable weights, the
 * other walks them until a random number is spent. The chance table applies the same filter and
 * limits, so the two must be changed together or predictions drift from real draws.
 */
#include "board/NextValueDraw.h"

#include <cstdint>
#include <limits>

#include "core/DebugManager.h"
#include "data/GameMode.h"

namespace {

bool Drawable(const ValuePer& entry, int maxValue) {
  // A value below 2 is no brick, and a negative weight would upset the walk.
  return entry.Value >= kFallbackNextValue && entry.Value <= maxValue && entry.Per > 0;
}

}  // namespace

int DrawNextValue(std::span<const ValuePer> weights, const NextValueRules& rules, qv::Random& random) {
  if (!rules.courseDone && rules.gameMode != kLevelMode) return kFallbackNextValue;
  return DrawWeightedValue(weights, rules.maxValue, random);
}

int DrawWeightedValue(std::span<const ValuePer> weights, int maxValue, qv::Random& random) {
  // Summed wide: a table of large weights must not overflow the total.
  int64_t total = 0;
  for (const ValuePer& entry : weights) {
    if (Drawable(entry, maxValue)) total += entry.Per;
  }
  if (total == 0) {
    DebugManager::Instance()->LogError("GamePlayManager.NextValue ValueList has no value to draw, using 2");
    return kFallbackNextValue;
  }
  if (total > std::numeric_limits<int>::max()) {
    DebugManager::Instance()->LogError("GamePlayManager.NextValue ValueList weights are too large, using 2");
    return kFallbackNextValue;
  }
  // With weights 5, 3 and 2 for the values 2, 4 and 8 the total is 10. A roll of 6 leaves 1 after
  // the first entry and -2 after the second, so 4 is drawn.
  int64_t rest = random.Range(0, static_cast<int>(total));
  for (const ValuePer& entry : weights) {
    if (!Drawable(entry, maxValue)) continue;
    rest -= entry.Per;
    if (rest < 0) return entry.Value;
  }
  return kFallbackNextValue;  // not reached: the walk spends the whole total
}

std::vector<std::pair<int, double>> WeightedValueChances(std::span<const ValuePer> weights, int maxValue) {
  int64_t total = 0;
  for (const ValuePer& entry : weights) {
    if (Drawable(entry, maxValue)) total += entry.Per;
  }
  std::vector<std::pair<int, double>> chances;
  // These are the two cases in which the draw falls back, so no chances are given.
  if (total == 0 || total > std::numeric_limits<int>::max()) return chances;
  for (const ValuePer& entry : weights) {
    if (Drawable(entry, maxValue)) chances.emplace_back(entry.Value, static_cast<double>(entry.Per) / static_cast<double>(total));
  }
  return chances;
}
