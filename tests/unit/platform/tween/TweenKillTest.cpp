// Ending tweens early: killing by target or handle, from callbacks, and the
// quiet end of tweens whose target was destroyed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Image.h"
#include "unit/platform/tween/TweenTestSupport.h"

namespace qv {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using test::TweenTest;

// An object half way along a linear move, with its callbacks recorded.
class HalfWayMove : public TweenTest {
 protected:
  void SetUp() override {
    tween = tweens.MoveLocal(object, {100, 40}, 1)
                .SetEase(Ease::Linear)
                .OnStart([this] { calls.push_back("start"); })
                .OnComplete([this] { calls.push_back("complete"); });
    // Thirty of the 60 steps leave the object at (50, 20). The recorded "start" is then cleared,
    // so the tests see only what ending the tween causes.
    world.Step(30);
    calls.clear();
  }

  // Member initializers run before SetUp, so the object exists when the move is created. Being a
  // reference, it must not be used once a test has destroyed the object.
  GameObject& object = world.Object("mover");
  Tween tween;
  std::vector<std::string> calls;
};

TEST_F(HalfWayMove, KillWithoutCompleteStopsWhereItIs) {
  // Kill returns the number of tweens it ended.
  EXPECT_EQ(tweens.Kill(object), 1);
  EXPECT_FALSE(tween.IsActive());
  world.Step(60);
  EXPECT_NEAR(object.localPosition().x, 50, 1e-3);
  EXPECT_NEAR(object.localPosition().y, 20, 1e-3);
  EXPECT_THAT(calls, IsEmpty());
}

TEST_F(HalfWayMove, KillWithCompleteJumpsToTheEndAndCompletesOnce) {
  EXPECT_EQ(tweens.Kill(object, true), 1);
  EXPECT_EQ(object.localPosition(), (Vec2{100, 40}));
  EXPECT_THAT(calls, ElementsAre("complete"));
  world.Step(60);
  EXPECT_THAT(calls, ElementsAre("complete"));
  // The tween is already gone, so a second Kill finds nothing to end and completes nothing.
  EXPECT_EQ(tweens.Kill(object, true), 0);
}

TEST_F(HalfWayMove, KillingTheHandleEndsOnlyThatTween) {
  // A second tween on the same target, which killing by object would end as well. It runs its full
  // second while the move stays at its half-way point.
  Tween scale = tweens.ScaleTo(object, 3, 1).SetEase(Ease::Linear);
  tween.Kill();
  world.Step(60);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(object.localScale(), (Vec2{3, 3}));
  EXPECT_NEAR(object.localPosition().x, 50, 1e-3);
  EXPECT_FALSE(scale.IsActive());
}

TEST_F(HalfWayMove, DestroyedTargetEndsQuietly) {
  world.scene.Destroy(object);
  world.scene.FlushDestroys();  // the object's memory is gone now
  // The handle can still be asked after its target is gone, and reports the tween as ended.
  EXPECT_FALSE(tween.IsActive());
  world.Step(60);
  EXPECT_THAT(calls, IsEmpty());
  GameObject& other = world.Object("other");
  // A new object may be given the memory address of the destroyed one. A tween still filed under
  // the old address would be counted here.
  EXPECT_EQ(tweens.Kill(other, true), 0);
}

TEST_F(TweenTest, KillWithCompleteDuringTheDelayStartsThenCompletes) {
  GameObject& object = world.Object();
  object.SetLocalPosition({5, 5});
  std::vector<std::string> calls;
  tweens.MoveLocal(object, {1, 2}, 1)
      .SetDelay(2)
      .OnStart([&] { calls.push_back("start"); })
      .OnComplete([&] { calls.push_back("complete"); });
  world.Step(10);
  // Only 10 of the 120 steps of delay have passed, so the move has not started. Completing it
  // still calls the start callback first, keeping the two in their usual order.
  tweens.Kill(object, true);
  EXPECT_EQ(object.localPosition(), (Vec2{1, 2}));
  EXPECT_THAT(calls, ElementsAre("start", "complete"));
}

TEST_F(TweenTest, KillWithCompleteOfAYoyoLandsWhereItsLastPassEnds) {
  GameObject& object = world.Object();
  tweens.MoveLocal(object, {8, 0}, 1).SetLoops(2, LoopType::Yoyo);
  world.Step(10);
  tweens.Kill(object, true);
  // The second pass runs back from (8, 0), so the end of the whole tween is the start position,
  // not the target value.
  EXPECT_EQ(object.localPosition(), (Vec2{0, 0}));
}

TEST_F(TweenTest, KillByObjectLeavesTheTweensOfItsComponents) {
  GameObject& object = world.Object();
  auto* image = object.AddComponent<Image>();
  tweens.MoveLocal(object, {10, 0}, 1);
  Tween fade = tweens.FadeTo(*image, 0, 1);
  // The move belongs to the object and the fade to its image component. Each call ends exactly one
  // tween, although the component sits on that object.
  EXPECT_EQ(tweens.Kill(object), 1);
  EXPECT_TRUE(fade.IsActive());
  EXPECT_EQ(tweens.Kill(*image), 1);
  EXPECT_FALSE(fade.IsActive());
}

TEST_F(TweenTest, KillFromACallbackOfAnotherTween) {
  GameObject& first = world.Object("first");
  GameObject& second = world.Object("second");
  std::vector<std::string> calls;
  tweens.MoveLocal(second, {9, 9}, 5).OnComplete([&] { calls.push_back("second complete"); });
  tweens.MoveLocal(first, {1, 1}, 0.1f).OnComplete([&] {
    calls.push_back("first complete");
    // Ends another tween while the first is still completing, within the same step. The second's
    // completion runs inside this call, so it is recorded directly after the first's.
    tweens.Kill(second, true);
  });
  world.Step(6);
  EXPECT_THAT(calls, ElementsAre("first complete", "second complete"));
  EXPECT_EQ(second.localPosition(), (Vec2{9, 9}));
  // Runs past the 300 steps the second move would have taken, to show that it doesn't complete
  // again.
  world.Step(400);
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(TweenTest, KillFromInsideItsOwnCallbacks) {
  GameObject& object = world.Object();
  int completions = 0;
  Tween selfStop;
  // The callback refers to the variable, not to a copy of the handle. It runs during a later step,
  // when the assignment has already been made.
  selfStop = tweens.MoveLocal(object, {10, 0}, 1).OnStart([&] { selfStop.Kill(); }).OnComplete([&] { ++completions; });
  // Completing itself again from its own completion must not run it twice.
  GameObject& other = world.Object("other");
  tweens.MoveLocal(other, {3, 0}, 0.1f).OnComplete([&] {
    ++completions;
    tweens.Kill(other, true);
  });
  // Killing itself from its own setter stops it at that value.
  float value = 0;
  Tween valueTween;
  valueTween = tweens.Value(object, 0, 1, 1, [&](float v) {
    value = v;
    // Step 30 gives 0.5, which passes; step 31 gives 31/60, about 0.517, and ends the tween. The
    // value must remain there for the rest of the 120 steps.
    if (v > 0.51f) valueTween.Kill();
  }).SetEase(Ease::Linear);
  world.Step(120);
  EXPECT_EQ(object.localPosition(), (Vec2{0, 0}));
  // The single completion is the one of "other"; the tween that stopped itself in its start
  // callback adds none.
  EXPECT_EQ(completions, 1);
  EXPECT_NEAR(value, 31.0f / 60, 1e-4);
}

TEST_F(TweenTest, KillByTargetSparesTweensItsCompletionsStart) {
  GameObject& object = world.Object();
  Tween chained;
  // The scale tween is created on the same target while Kill is still at work. Kill ends the
  // tweens that were there when it was called, not those its completions add.
  tweens.MoveLocal(object, {1, 0}, 1).OnComplete([&] { chained = tweens.ScaleTo(object, 2, 1); });
  tweens.Kill(object, true);
  EXPECT_TRUE(chained.IsActive());
}

TEST_F(TweenTest, DestroyedComponentEndsItsTweenQuietly) {
  GameObject& object = world.Object();
  auto* image = object.AddComponent<Image>();
  int calls = 0;
  Tween fade = tweens.FadeTo(*image, 0, 1).SetDelay(0.5f).OnStart([&] { ++calls; }).OnComplete([&] { ++calls; });
  world.Step(10);
  // Only the component is destroyed, during the 30 steps of delay; its object lives on. Neither
  // callback may run, although the delay and the fade would both have ended within the steps that
  // follow.
  world.scene.Destroy(*image);
  world.scene.FlushDestroys();
  world.Step(120);
  EXPECT_FALSE(fade.IsActive());
  EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, OwnedTweensEndWithTheirOwner) {
  GameObject& owner = world.Object("owner");
  int calls = 0;
  float value = 0;
  // The last argument ties the call to its owner. The same call without an owner, made below,
  // outlives the object and still fires at 0.5 s.
  tweens.DelayedCall(0.5f, [&] { ++calls; }, &owner);
  tweens.Value(owner, 0, 1, 1, [&](float v) { value = v; }).OnComplete([&] { ++calls; });
  int unowned = 0;
  tweens.DelayedCall(0.5f, [&] { ++unowned; });
  world.Step(10);
  // The value reached after 10 steps. It must not change again, which shows that the setter is no
  // longer called once the owner is gone.
  const float before = value;
  world.scene.Destroy(owner);
  world.scene.FlushDestroys();
  world.Step(120);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(value, before);
  EXPECT_EQ(unowned, 1);
}

TEST_F(TweenTest, TargetDestroyedByItsOwnStartCallbackIsNotTouched) {
  GameObject& doomed = world.Object("doomed");
  int completions = 0;
  tweens.MoveLocal(doomed, {1, 0}, 0)
      .OnStart([&] { world.scene.DestroyImmediate(doomed); })
      .OnComplete([&] { ++completions; });
  world.Step(3);
  world.scene.FlushDestroys();
  EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace qv
