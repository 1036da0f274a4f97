/*
 * Steps the creep: Advance accumulates depth, and Ease follows it through Target.
 */
#include "board/StackCreep.h"

#include <cmath>

namespace StackCreep {

float Advance(float downValue, float downSpeed, float stepSeconds) {
  return downValue + downSpeed * stepSeconds * kUnitsPerSpeed;
}

// Truncation drops the fraction: a depth of 7.9 gives y -7.
qv::Vec2 Target(float downValue) { return {0, -std::trunc(downValue)}; }

qv::Vec2 Ease(qv::Vec2 current, float downValue) {
  return qv::Vec2::Lerp(current, Target(downValue), kEasePerStep);
}

}  // namespace StackCreep
