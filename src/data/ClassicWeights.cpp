/*
 * Builds a fresh list per call, with one shared weight throughout.
 */
#include "data/ClassicWeights.h"

std::vector<ValuePer> ClassicValueWeights() {
  return {{2, 100}, {4, 100}, {8, 100}, {16, 100}, {32, 100}, {64, 100}};
}
