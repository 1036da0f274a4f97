#pragma once

#include "platform/math/Vec2.h"

// The creeping of the stack: every step it sinks by the fall speed, and the
// stack container eases toward the whole-unit depth reached.
namespace StackCreep {

// The stack sinks six units per second for each unit of fall speed.
inline constexpr float kUnitsPerSpeed = 6;
// The share of the remaining way the container covers each step.
inline constexpr float kEasePerStep = 0.3f;

// How far the stack has crept after one more step.
float Advance(float downValue, float downSpeed, float stepSeconds);
// Where the container heads: straight down to the whole units crept.
qv::Vec2 Target(float downValue);
// The container's next local position on its way to the target.
qv::Vec2 Ease(qv::Vec2 current, float downValue);

}  // namespace StackCreep
