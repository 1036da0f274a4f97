// When tweens start and complete, counted in steps of the frame loop, and the
// order of their callbacks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "unit/platform/tween/TweenTestSupport.h"

namespace qv {
namespace {

using ::testing::ElementsAre;
using test::TweenTest;
using test::TweenWorld;

// Durations are in seconds and steps count from 1, so a tween without a delay starts in step 1.
struct TimingCase {
  const char* name;
  float duration;
  float delay;
  int startStep;     // the step whose update runs OnStart
  int completeStep;  // the step whose update runs OnComplete
};
// Rows are named after their case in test listings.
void PrintTo(const TimingCase& row, std::ostream* out) { *out << row.name; }

// Times round up to whole steps: 0.51 s is 30.6 steps and completes in step 31. The step that uses
// up the delay also runs OnStart, and the duration counts from the end of the delay: 0.25 s then
// 0.5 s starts in step 15 and completes in step 15 + 30 = 45.
const TimingCase kTimingCases[] = {
    {"HalfSecondIsThirtySteps", 0.5f, 0, 1, 30},
    {"ALittleMoreNeedsAnotherStep", 0.51f, 0, 1, 31},
    {"DelayThenDuration", 0.5f, 0.25f, 15, 45},
    {"OneStep", 1.0f / 60, 0, 1, 1},
    {"ShortDelayShortDuration", 0.3f, 0.2f, 12, 30},
    {"OneStepDelay", 0.05f, 1.0f / 60, 1, 4},
    {"SecondAfterHalfSecond", 1.0f, 0.5f, 30, 90},
};

class TweenTiming : public ::testing::TestWithParam<TimingCase> {};

TEST_P(TweenTiming, StartsAfterItsDelayAndCompletesAfterItsDuration) {
  const TimingCase c = GetParam();
  // The step as the clock hands it out (a float a hair above 1/60) and as an
  // exact double (which adds up a hair below).
  for (const double stepSeconds : {static_cast<double>(Clock().deltaTime()), Clock::kStepSeconds}) {
    SCOPED_TRACE("step of " + std::to_string(stepSeconds));
    TweenWorld world;
    GameObject& object = world.Object();
    // Declared outside the loop because the callbacks capture it by reference and record its value
    // at the moment they run.
    int step = 0;
    int startedAt = 0;
    int completedAt = 0;
    Tween tween = world.tweens.MoveLocal(object, {100, 0}, c.duration)
                      .SetDelay(c.delay)
                      .OnStart([&] { startedAt = step; })
                      .OnComplete([&] { completedAt = step; });
    for (step = 1; step <= c.completeStep + 10; ++step) {
      world.StepBy(stepSeconds);
      // False during the delay, true from the starting step on, and false again once the
      // completing step is done. For OneStep both steps are 1, so the tween is never seen playing
      // between updates.
      EXPECT_EQ(tween.IsPlaying(), step >= c.startStep && step < c.completeStep) << "step " << step;
    }
    EXPECT_EQ(startedAt, c.startStep);
    EXPECT_EQ(completedAt, c.completeStep);
    EXPECT_EQ(object.localPosition(), (Vec2{100, 0}));
  }
}

INSTANTIATE_TEST_SUITE_P(DurationsAndDelays, TweenTiming, ::testing::ValuesIn(kTimingCases), test::CaseName());

TEST_F(TweenTest, CallbacksRunOnceEachStartBeforeComplete) {
  GameObject& object = world.Object();
  std::vector<std::string> calls;
  tweens.ScaleTo(object, 2, 0.1f)
      .SetDelay(0.1f)
      .OnStart([&] { calls.push_back("start"); })
      .OnComplete([&] { calls.push_back("complete"); });
  // Two seconds, far beyond the 0.2 s the tween needs, so a repeated callback would show up in the
  // list.
  world.Step(120);
  EXPECT_THAT(calls, ElementsAre("start", "complete"));
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEndsNotWhenMade) {
  GameObject& object = world.Object();
  tweens.MoveLocal(object, {100, 0}, 1).SetDelay(0.5f).SetEase(Ease::Linear);
  world.Step(10);
  EXPECT_EQ(object.localPosition(), (Vec2{0, 0}));  // nothing is written during the delay
  // Moved while the delay is still running. Half way from 50 to 100 is 75; a start value stored
  // when the tween was made would give 50 instead.
  object.SetLocalPosition({50, 0});
  world.Step(20 + 30);  // the delay, then half the way
  EXPECT_NEAR(object.localPosition().x, 75, 1e-3);
}

TEST_F(TweenTest, OnStartSeesTheStartValueBeforeTheFirstWrite) {
  GameObject& object = world.Object();
  object.SetLocalPosition({10, 0});
  // A value the object never has, so a callback that did not run cannot pass for one that did.
  Vec2 seen{-1, -1};
  tweens.MoveLocal(object, {100, 0}, 1).OnStart([&] { seen = object.localPosition(); });
  world.Step();
  EXPECT_EQ(seen, (Vec2{10, 0}));
  // The update that runs OnStart also makes the first write, after the callback.
  EXPECT_GT(object.localPosition().x, 10);
}

TEST_F(TweenTest, ZeroLengthTweenCompletesAtTheNextUpdateNotWhenMade) {
  GameObject& object = world.Object();
  int completions = 0;
  Tween tween = tweens.MoveLocal(object, {5, 5}, 0).OnComplete([&] { ++completions; });
  EXPECT_EQ(object.localPosition(), (Vec2{0, 0}));
  EXPECT_EQ(completions, 0);
  // Waiting for its first update already counts as active, even with no time left to run.
  EXPECT_TRUE(tween.IsActive());
  world.Step();
  EXPECT_EQ(object.localPosition(), (Vec2{5, 5}));
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween.IsActive());
  world.Step(5);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ZeroLengthDelayedCallRunsAtTheNextUpdate) {
  int calls = 0;
  tweens.DelayedCall(0, [&] { ++calls; });
  EXPECT_EQ(calls, 0);
  world.Step();
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, TweenMadeDuringUpdateIsFirstAdvancedByTheNextUpdate) {
  GameObject& object = world.Object();
  int step = 0;
  int chainedDoneAt = 0;
  int zeroDoneAt = 0;
  // Runs in step 30. The tweens made inside it must not be advanced by that same update: the zero
  // length call runs in step 31, and the two step move completes in step 32 instead of 31.
  tweens.DelayedCall(0.5f, [&] {
    tweens.MoveLocal(object, {1, 0}, 2.0f / 60).OnComplete([&] { chainedDoneAt = step; });
    tweens.DelayedCall(0, [&] { zeroDoneAt = step; });
  });
  for (step = 1; step <= 40; ++step) world.Step();
  EXPECT_EQ(zeroDoneAt, 31);
  EXPECT_EQ(chainedDoneAt, 32);
}

TEST_F(TweenTest, DelayedCallWaitsItsTimeAndCanBeCancelled) {
  int ran = 0;
  int cancelledRan = 0;
  tweens.DelayedCall(0.25f, [&] { ++ran; });
  Tween cancelled = tweens.DelayedCall(0.25f, [&] { ++cancelledRan; });
  // One step short of the 15 that make 0.25 s, the last moment at which the second call can still
  // be cancelled.
  world.Step(14);
  EXPECT_EQ(ran, 0);
  cancelled.Kill();
  world.Step();
  EXPECT_EQ(ran, 1);
  world.Step(30);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(cancelledRan, 0);
}

TEST_F(TweenTest, TweensWithoutAnEaseUseTheLibraryDefault) {
  EXPECT_EQ(tweens.defaultEase(), Ease::OutQuad);
  GameObject& plain = world.Object("plain");
  GameObject& linear = world.Object("linear");
  tweens.MoveLocal(plain, {100, 0}, 1);
  tweens.MoveLocal(linear, {100, 0}, 1).SetEase(Ease::Linear);
  world.Step(30);
  EXPECT_NEAR(plain.localPosition().x, 75, 1e-3);  // OutQuad at half time
  EXPECT_NEAR(linear.localPosition().x, 50, 1e-3);

  // Checked on a tween made after the change: InQuad at half time is 0.5 * 0.5, so 25 of 100.
  tweens.SetDefaultEase(Ease::InQuad);
  GameObject& later = world.Object("later");
  tweens.MoveLocal(later, {100, 0}, 1);
  world.Step(30);
  EXPECT_NEAR(later.localPosition().x, 25, 1e-3);
}

TEST_F(TweenTest, HandleOfAnEndedTweenIsInert) {
  GameObject& object = world.Object();
  int completions = 0;
  Tween tween = tweens.MoveLocal(object, {1, 0}, 0.1f);
  world.Step(6);
  EXPECT_FALSE(tween.IsActive());
  // Setting up an ended tween must not bring it back.
  tween.SetLoops(3).SetDelay(1).OnComplete([&] { ++completions; }).Kill(true);
  // Had the setup revived the tween, one second of delay and three passes of 0.1 s would end after
  // about 78 steps, well within these 200.
  world.Step(200);
  EXPECT_EQ(completions, 0);

  // A handle that never had a tween accepts the same chained calls and does nothing.
  Tween none;
  none.SetEase(Ease::Linear).Kill(true);
  EXPECT_FALSE(none.IsActive());
  EXPECT_FALSE(none.IsPlaying());
}

TEST_F(TweenTest, ValueTweenWithoutSetterIsRefusedWithAnError) {
  GameObject& owner = world.Object();
  Tween tween = tweens.Value(owner, 0, 1, 1, nullptr);
  EXPECT_FALSE(tween.IsActive());
  world.Step(100);
  EXPECT_TRUE(world.engine.log.Contains("without a setter"));
  // The fixture's TearDown fails on any captured error line, so the one provoked here has to be
  // cleared once it has been checked.
  world.engine.log.ClearCaptured();
}

TEST_F(TweenTest, UpdateFromInsideACallbackIsRefused) {
  GameObject& object = world.Object();
  tweens.MoveLocal(object, {60, 0}, 1).SetEase(Ease::Linear).OnStart([&] { world.Step(30); });
  // The tween covers one unit a step. If the nested call were obeyed, its 30 steps would carry the
  // object far beyond 1.
  world.Step();
  EXPECT_NEAR(object.localPosition().x, 1, 1e-4);  // moved by one step only
  EXPECT_TRUE(world.engine.log.Contains("inside a tween callback"));
  world.engine.log.ClearCaptured();
}

}  // namespace
}  // namespace qv
