/*
 * Drives the engine's routines step by step and checks when each runs: after a wait, on the next
 * frame, repeatedly, or at the end of a frame. Callbacks made by Note append their label and the
 * current frame number to a shared list, so one comparison covers both order and timing.
 * End-of-frame routines run only when a test calls RunEndOfFrame, which follows Step. Routines may
 * have an owner and a name, through which they can be stopped together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/time/Routines.h"
#include "support/EngineFixture.h"

namespace qv::test {
namespace {

// A component that only owns routines.
struct Owner : Component {};

class RoutinesTest : public EngineFixture {
 protected:
  Routines& routines() { return engine_.routines; }
  std::vector<std::string> ran_;
  // The frame number is read when the callback runs, not when it is made. The label is captured by
  // value, so it outlives the call to Note.
  auto Note(std::string what) {
    return [this, what] { ran_.push_back(what + "@" + std::to_string(engine_.clock.frameCount())); };
  }
};

// The 0.1 s wait is started first but is due last; start order decides only between routines due
// in the same step, here "next" and "zero".
TEST_F(RoutinesTest, DueRoutinesRunInTheOrderTheyWereStarted) {
  routines().After(0.1f, Note("late"));
  routines().NextFrame(Note("next"));
  routines().After(0, Note("zero"));
  routines().AtEndOfFrame(Note("end"));
  Step();
  routines().RunEndOfFrame();
  EXPECT_EQ(ran_, (std::vector<std::string>{"next@1", "zero@1", "end@1"}));
  Steps(5);
  EXPECT_EQ(ran_.back(), "late@6") << "0.1 s is six steps of 1/60 s";
}

TEST_F(RoutinesTest, WaitsCountWholeStepsExactly) {
  struct Case {
    float seconds;
    int64_t step;
  };
  // Waits that are no whole number of steps round up: 0.01 s is 0.6 of a step and takes one. 1.0f
  // / 60 is slightly more than 1/60 as a float, yet must still take one step, not two.
  for (const Case c : {Case{0.5f, 30}, Case{1.0f, 60}, Case{1.0f / 60, 1}, Case{0.01f, 1}, Case{2.5f, 150}}) {
    SCOPED_TRACE(c.seconds);
    const int64_t start = engine_.clock.frameCount();
    int64_t firedAt = -1;
    routines().After(c.seconds, [&] { firedAt = engine_.clock.frameCount() - start; });
    // 200 steps outlast the longest wait of 150, so the callback has run before the locals it
    // refers to go out of scope.
    Steps(200);
    EXPECT_EQ(firedAt, c.step);
  }
}

TEST_F(RoutinesTest, ARoutineStartedInAStepNeverRunsInThatStep) {
  routines().NextFrame([&] {
    Note("outer")();
    // Even a wait of zero, started while routines are running, is held until the next step.
    routines().After(0, Note("inner"));
  });
  Step();
  EXPECT_EQ(ran_, (std::vector<std::string>{"outer@1"}));
  Step();
  EXPECT_EQ(ran_.back(), "inner@2");
}

TEST_F(RoutinesTest, EndOfFrameRoutinesStartedAtTheEndWaitForTheNextFrame) {
  routines().AtEndOfFrame([&] {
    Note("first")();
    routines().AtEndOfFrame(Note("second"));
  });
  Step();
  routines().RunEndOfFrame();
  EXPECT_EQ(ran_, (std::vector<std::string>{"first@1"}));
  // The second routine was queued while the queue was being run; it stays there instead of joining
  // the same pass.
  EXPECT_TRUE(routines().HasEndOfFrame());
  Step();
  routines().RunEndOfFrame();
  EXPECT_EQ(ran_.back(), "second@2");
}

TEST_F(RoutinesTest, RepeatingRoutinesRunUntilTheyDecline) {
  int count = 0;
  // An interval of zero runs once a step. Returning false ends the routine, so the third call is
  // the last.
  routines().Every(0, [&] { return ++count < 3; });
  Steps(10);
  EXPECT_EQ(count, 3);
  int spaced = 0;
  std::vector<int64_t> at;
  routines().Every(0.5f, [&] {
    at.push_back(engine_.clock.frameCount());
    return ++spaced < 3;
  });
  // No step has passed since Every was called, so this is the frame it was started in. Ten steps
  // came before, which puts the runs at frames 40, 70 and 100.
  const int64_t start = engine_.clock.frameCount();
  Steps(200);
  EXPECT_EQ(at, (std::vector<int64_t>{start + 30, start + 60, start + 90}));
}

TEST_F(RoutinesTest, StoppedRoutinesNeverRun) {
  const RoutineId a = routines().After(0.1f, Note("a"));
  // Stops "a" in the first step, five steps before it is due, from inside another running routine.
  routines().NextFrame([&] { routines().Stop(a); });
  EXPECT_TRUE(routines().IsRunning(a));
  Steps(20);
  EXPECT_TRUE(ran_.empty());
  EXPECT_FALSE(routines().IsRunning(a));
  EXPECT_EQ(routines().Count(), 0u);
}

TEST_F(RoutinesTest, NamedRoutinesStopByOwnerAndName) {
  GameObject& object = scene_->CreateObject("owner");
  Component& owner = *object.AddComponent<Owner>();
  GameObject& other = scene_->CreateObject("other");
  Component& stranger = *other.AddComponent<Owner>();
  routines().After(0.2f, Note("watchdog"), &owner, "watchdog");
  routines().After(0.2f, Note("other"), &owner, "other");
  routines().After(0.2f, Note("stranger"), &stranger, "watchdog");
  // Owner and name must both match: the same owner's "other" and another owner's "watchdog" go on
  // and fire after 12 steps.
  routines().Stop(owner, "watchdog");
  Steps(20);
  EXPECT_EQ(ran_, (std::vector<std::string>{"other@12", "stranger@12"}));
}

TEST_F(RoutinesTest, RoutinesOfADestroyedOwnerStop) {
  GameObject& object = scene_->CreateObject("owner");
  Component& owner = *object.AddComponent<Owner>();
  routines().After(0.5f, Note("owned"), &owner);
  routines().Every(0, [&] {
    Note("tick")();
    return true;
  }, &owner);
  routines().After(0.5f, Note("free"));
  Step();
  scene_->Destroy(object);
  // Carries out the destruction requested above, after one step. The owned wait would have been
  // due at step 30, where the unowned one still fires.
  scene_->FlushDestroys();
  Steps(40);
  EXPECT_EQ(ran_, (std::vector<std::string>{"tick@1", "free@30"}));
}

TEST_F(RoutinesTest, StopAllEndsEveryRoutineOfAnOwner) {
  GameObject& object = scene_->CreateObject("owner");
  Component& owner = *object.AddComponent<Owner>();
  routines().After(0.1f, Note("a"), &owner);
  routines().AtEndOfFrame(Note("b"), &owner);
  // Reaches timed and end-of-frame routines alike, while the owner itself stays alive.
  routines().StopAll(owner);
  Step();
  routines().RunEndOfFrame();
  Steps(10);
  EXPECT_TRUE(ran_.empty());
}

}  // namespace
}  // namespace qv::test
