// Looping tweens: restart, yoyo and incremental passes, counted and endless.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "unit/platform/tween/TweenTestSupport.h"

namespace qv {
namespace {

using test::TweenTest;
using test::TweenWorld;

// A linear 0 -> 10 value tween of 6 steps per pass.
struct LoopCase {
  const char* name;
  LoopType type;
  int count;
  // Pairs of one-based step and expected value, in rising step order, because the test walks them
  // with a single cursor.
  std::vector<std::pair<int, float>> valueAfterStep;
  int completeStep;
  float finalValue;
};
// Rows are named after their case in test listings.
void PrintTo(const LoopCase& row, std::ostream* out) { *out << row.name; }

// At 60 steps a second, 0.1 s is 6 steps. A pass boundary reads as the start of the next pass, so
// Restart shows 0 at step 6, not 10. Step 8 is two steps into the second pass: Restart is at 10 *
// 2/6, while Yoyo is on its way back at 10 * 4/6. Incremental adds 10 per finished pass, so step 9
// gives 10 + 5 = 15.
const LoopCase kLoopCases[] = {
    {"Restart3", LoopType::Restart, 3, {{3, 5}, {6, 0}, {8, 10.0f * 2 / 6}, {15, 5}}, 18, 10},
    {"Yoyo2EndsAtStart", LoopType::Yoyo, 2, {{3, 5}, {6, 10}, {8, 10.0f * 4 / 6}, {11, 10.0f / 6}}, 12, 0},
    {"Yoyo3EndsAtEnd", LoopType::Yoyo, 3, {{9, 5}, {12, 0}, {15, 5}}, 18, 10},
    {"Incremental3", LoopType::Incremental, 3, {{3, 5}, {9, 15}, {15, 25}}, 18, 30},
};

class TweenLoops : public ::testing::TestWithParam<LoopCase> {};

TEST_P(TweenLoops, PassesFollowTheLoopType) {
  const LoopCase& c = GetParam();
  TweenWorld world;
  GameObject& owner = world.Object();
  float value = -1;
  int step = 0;
  int completedAt = 0;
  int completions = 0;
  world.tweens.Value(owner, 0, 10, 0.1f, [&](float v) { value = v; })
      .SetEase(Ease::Linear)
      .SetLoops(c.count, c.type)
      .OnComplete([&] {
        completedAt = step;
        ++completions;
      });
  size_t next = 0;
  // The loop counts in the outer `step` because OnComplete reads it by reference. The 12 extra
  // steps are two more passes, enough to expose a second completion or a value that moves after
  // the end.
  for (step = 1; step <= c.completeStep + 12; ++step) {
    world.Step();
    if (next < c.valueAfterStep.size() && c.valueAfterStep[next].first == step) {
      SCOPED_TRACE("step " + std::to_string(step));
      EXPECT_NEAR(value, c.valueAfterStep[next].second, 1e-4);
      ++next;
    }
  }
  // A row that is out of order or past the last step would stall the cursor and skip its checks
  // silently; this makes it fail.
  EXPECT_EQ(next, c.valueAfterStep.size());
  EXPECT_EQ(completedAt, c.completeStep);
  EXPECT_EQ(completions, 1);
  EXPECT_NEAR(value, c.finalValue, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(LoopTypes, TweenLoops, ::testing::ValuesIn(kLoopCases),
                         test::CaseName());

TEST_F(TweenTest, YoyoPlaysTheEaseBackwardsOnTheWayBack) {
  GameObject& owner = world.Object();
  float value = 0;
  tweens.Value(owner, 0, 1, 1, [&](float v) { value = v; }).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
  world.Step(60 + 15);  // a quarter of the way back
  // Time runs back from 1 to 0.75, and InQuad squares it to 0.5625. Easing the way back afresh
  // would give 1 - 0.25 * 0.25 = 0.9375.
  EXPECT_NEAR(value, 0.75f * 0.75f, 1e-4);
}

TEST_F(TweenTest, EndlessLoopNeverCompletes) {
  GameObject& object = world.Object();
  int completions = 0;
  Tween tween = tweens.ScaleTo(object, 2, 0.25f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completions; });
  // One minute, or 240 passes of 15 steps.
  world.Step(60 * 60);
  EXPECT_TRUE(tween.IsPlaying());
  EXPECT_EQ(completions, 0);
}

struct SpinCase {
  const char* name;
  LoopType type;
  float rotationAfterTwoAndAHalfTurns;
};
// Rows are named after their case in test listings.
void PrintTo(const SpinCase& row, std::ostream* out) { *out << row.name; }

class EndlessSpin : public ::testing::TestWithParam<SpinCase> {};

TEST_P(EndlessSpin, FullTurnsKeepTurning) {
  TweenWorld world;
  GameObject& wheel = world.Object();
  wheel.SetLocalRotation(10);
  world.tweens.RotateBy(wheel, -360, 1).SetEase(Ease::Linear).SetLoops(-1, GetParam().type);
  // 150 steps are 2.5 turns. Restart begins each turn at 10 again and is half way through one, at
  // -170; Incremental keeps the two full turns and reaches -890, so the angle must not be wrapped.
  world.Step(150);
  EXPECT_NEAR(wheel.localRotation(), GetParam().rotationAfterTwoAndAHalfTurns, 1e-2);
}

INSTANTIATE_TEST_SUITE_P(LoopTypes, EndlessSpin,
                         ::testing::Values(SpinCase{"Restart", LoopType::Restart, 10 - 180},
                                           SpinCase{"Incremental", LoopType::Incremental, 10 - 900}),
                         test::CaseName());

}  // namespace
}  // namespace qv
