/*
 * Checks how the stack creeps down: time adds to the distance crept, the whole units of that
 * distance give a target, and the container's position eases toward it.
 */
#include <gtest/gtest.h>

#include "board/StackCreep.h"

namespace {

TEST(StackCreepTest, TheDefaultSpeedCreepsOneRowInAboutEightSeconds) {
  float down = 0;
  int steps = 0;
  while (down < 118) {
    down = StackCreep::Advance(down, 2.4f, 1.0f / 60);
    ++steps;
  }
  // 14.4 units a second: 118 units take 8.19 s, 492 steps of 1/60 s.
  EXPECT_EQ(steps, 492);
}

TEST(StackCreepTest, TheTargetIsTheWholeUnitsCrept) {
  struct Case {
    float down;
    float targetY;
  };
  for (const Case c : {Case{0, 0}, Case{3.9f, -3}, Case{4.0f, -4}, Case{117.99f, -117}, Case{0.5f, 0}}) {
    SCOPED_TRACE(c.down);
    EXPECT_EQ(StackCreep::Target(c.down), (qv::Vec2{0, c.targetY}));
  }
}

TEST(StackCreepTest, TheContainerCoversThirtyPercentOfTheWayEachStep) {
  // For 3.9 the target is y = -3, so y goes from 0 to -0.9, then covers 0.3 of the remaining 2.1
  // to reach -1.53.
  qv::Vec2 at{10, 0};
  at = StackCreep::Ease(at, 3.9f);
  EXPECT_FLOAT_EQ(at.x, 7.0f);
  EXPECT_FLOAT_EQ(at.y, -0.9f);
  at = StackCreep::Ease(at, 3.9f);
  EXPECT_FLOAT_EQ(at.x, 4.9f);
  EXPECT_FLOAT_EQ(at.y, -0.9f - 0.3f * 2.1f);
}

}  // namespace
