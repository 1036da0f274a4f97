// A brick's animations in steps of 1/60 s: the flags over each one, where it
// ends, and the library's default ease on the way.
#include <cmath>

#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "unit/board/BrickFixture.h"

namespace qv::test {
namespace {

constexpr int kHalfSecond = 30;  // m_Time and the sink, in steps

// Adds position helpers to the brick fixture. The tests count steps exactly: an animation of 30
// steps must still be flagged after 29 and be finished after the thirtieth.
class BrickMoveTest : public BrickFixture {
 protected:
  static void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
  }
  // Plain linear blending. The caller passes a t that has already been eased, so the result is
  // where a tween from one point to the other stands.
  static Vec2 Between(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
};

TEST_F(BrickMoveTest, CreatedBrickWaitsAtTheSpawnPointOfItsColumn) {
  for (int column = 0; column < 5; ++column) {
    SCOPED_TRACE(column);
    Brick* brick = MakeBrick(column, 3, 8);
    EXPECT_EQ(brick->gameObject().parent(), &factory_->gameObject());
    // Columns lie 118 apart around the middle one: column 0 is at -236, column 2 at 0 and column 4
    // at 236. The row does not matter here, as the brick waits below the board until it is moved.
    EXPECT_EQ(brick->gameObject().localPosition(), (Vec2{118.0f * static_cast<float>(column - 2), -744}));
    EXPECT_EQ(brick->gameObject().localScale(), (Vec2{1, 1}));
    EXPECT_EQ(brick->m_Array, column);
    EXPECT_EQ(brick->m_Index, 3);
    EXPECT_EQ(PicturePath(*brick), "UI/Wooden/8");
    EXPECT_FALSE(brick->m_Tween);
  }
}

TEST_F(BrickMoveTest, MissingTemplateGivesNoBrick) {
  factory_->m_brick = "Prefabs/NoSuchBrick";
  EXPECT_EQ(factory_->CreateBrick(0, 0, 2, 8192), nullptr);
  const auto errors = TakeErrors();
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors.back(), "BricksFactoryManager.CreateBrick no brick from Prefabs/NoSuchBrick");
  // A failed creation must not leave an empty child under the factory.
  EXPECT_EQ(factory_->gameObject().childCount(), 0u);
}

TEST_F(BrickMoveTest, MoveTargetFliesToTheSlotInHalfASecond) {
  Brick* brick = MakeBrick(4, 2, 2);
  const Vec2 spawn = brick->gameObject().localPosition();
  // The slot written out in numbers, not taken from SlotOf: column 4, index 2 gives (236, -293).
  // The spawn point has the same x, so the flight goes straight up from -744.
  const Vec2 slot{-236 + 118 * 4, -57 - 118 * 2};
  brick->MoveTarget();
  EXPECT_TRUE(brick->m_Tween);
  Steps(kHalfSecond / 2);
  ExpectNear(brick->gameObject().localPosition(), Between(spawn, slot, EaseAt(engine_.tweens().defaultEase(), 0.5f)));
  // This makes 29 steps in all, one short of the end, so the flag must still be set.
  Steps(kHalfSecond / 2 - 1);
  EXPECT_TRUE(brick->m_Tween);
  Steps(1);
  EXPECT_FALSE(brick->m_Tween);
  ExpectNear(brick->gameObject().localPosition(), slot);
  EXPECT_FALSE(brick->m_Destory);
}

struct CombineCase {
  int dir;
  Vec2 step;
};

TEST_F(BrickMoveTest, MoveToCombineGoesOneCellAndIsThenFlaggedForRemoval) {
  // Directions 1 to 4 are left, right, up and down. From the slot (0, -411) direction 3 ends at
  // (0, -293), which is the slot of index 2.
  const CombineCase cases[] = {{1, {-118, 0}}, {2, {118, 0}}, {3, {0, 118}}, {4, {0, -118}}};
  for (const CombineCase& row : cases) {
    SCOPED_TRACE(row.dir);
    Brick* brick = MakeBrick(2, 3, 16);
    const Vec2 slot = Brick::SlotOf(2, 3);
    brick->gameObject().SetLocalPosition(slot);
    brick->MoveToCombine(row.dir);
    Steps(kHalfSecond - 1);
    EXPECT_TRUE(brick->m_Tween);
    EXPECT_FALSE(brick->m_Destory);
    Steps(1);
    EXPECT_FALSE(brick->m_Tween);
    EXPECT_TRUE(brick->m_Destory);
    ExpectNear(brick->gameObject().localPosition(), slot + row.step);
    // The brick moves only on screen. Its column and index stay those of the cell it left.
    EXPECT_EQ(brick->m_Index, 3);
    EXPECT_EQ(brick->m_Array, 2);
  }
  EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(BrickMoveTest, MoveToCombineRejectsOtherDirections) {
  // The values just outside 1 to 4 on both sides, and a negative one.
  for (int dir : {0, 5, -1}) {
    SCOPED_TRACE(dir);
    Brick* brick = MakeBrick(2, 3, 16);
    const Vec2 before = brick->gameObject().localPosition();
    brick->MoveToCombine(dir);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Bricks.MoveToCombine dir error,value =" + std::to_string(dir)});
    EXPECT_FALSE(brick->m_Tween);
    // One step more than a whole move, so that a tween started in spite of the error would show.
    Steps(kHalfSecond + 1);
    EXPECT_EQ(brick->gameObject().localPosition(), before);
    EXPECT_FALSE(brick->m_Destory);
  }
}

TEST_F(BrickMoveTest, ShowCombineSwellsAndReturnsToItsSize) {
  Brick* brick = MakeBrick(1, 1, 32);
  brick->SetCount(1);
  brick->ShowCombine();
  EXPECT_TRUE(brick->m_Tween);
  Steps(kHalfSecond / 2);
  // After 15 of 30 steps the scale is half way, by the ease, from 1 to 1.5. After the last step it
  // must be exactly 1 again.
  EXPECT_NEAR(brick->gameObject().localScale().x, 1 + 0.5f * EaseAt(engine_.tweens().defaultEase(), 0.5f), 0.001f);
  Steps(kHalfSecond / 2 - 1);
  EXPECT_TRUE(brick->m_Tween);
  Steps(1);
  EXPECT_FALSE(brick->m_Tween);
  EXPECT_EQ(brick->gameObject().localScale(), (Vec2{1, 1}));
  // The value changes only at the next refresh.
  EXPECT_EQ(brick->m_Number, 32);
  EXPECT_EQ(brick->gameObject().childCount(), 0u);  // no effect set
}

TEST_F(BrickMoveTest, MergeEffectSitsOnTheBrickForTwoSeconds) {
  Brick* brick = MakeBrick(1, 1, 32);
  brick->effect = "Prefabs/Site";  // any template serves as the effect
  brick->ShowCombine();
  ASSERT_EQ(brick->gameObject().childCount(), 1u);
  // A Ref turns false once its object is destroyed, so it can be tested after the burst has gone,
  // where a raw pointer would dangle.
  const Ref<GameObject> burst = brick->gameObject().Child(0);
  EXPECT_EQ(burst->localPosition(), (Vec2{0, 0}));
  EXPECT_EQ(burst->localScale(), (Vec2{55, 55}));
  EXPECT_TRUE(engine_.log.Contains("Combine Effect", LogLevel::Info));
  // Two seconds are 120 steps: the burst lives through 119 and goes on the next.
  Steps(119);
  EXPECT_TRUE(burst);
  Steps(1);
  EXPECT_FALSE(burst);
  EXPECT_TRUE(brick->gameObject().activeInHierarchy());
}

TEST_F(BrickMoveTest, MissingMergeEffectIsReportedAndTheBrickStillSwells) {
  Brick* brick = MakeBrick(1, 1, 32);
  brick->effect = "Prefabs/NoSuchEffect";
  brick->ShowCombine();
  const auto errors = TakeErrors();
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors.back(), "Brick.ShowCombine no effect from Prefabs/NoSuchEffect");
  EXPECT_TRUE(brick->m_Tween);
  Steps(kHalfSecond);
  EXPECT_FALSE(brick->m_Tween);
}

TEST_F(BrickMoveTest, MoveToDeepSinksSevenCellsAfterTheDelayAndIsDestroyed) {
  Brick* made = MakeBrick(3, 2, 64);
  const Vec2 slot = Brick::SlotOf(3, 2);
  made->gameObject().SetLocalPosition(slot);
  // The sink ends by destroying the brick, so from here on it is held by a Ref and no longer
  // through the raw pointer.
  const Ref<Brick> brick = made;
  brick->MoveToDeep(0.3f);
  EXPECT_TRUE(brick->m_Tween);
  // The index jumps from 2 to 9 at the call, before the brick has moved at all.
  EXPECT_EQ(brick->m_Index, 9);
  // The delay of 0.3 s is 18 steps and the sink takes 30 more, so the brick is gone after step 48.
  Steps(17);  // the delay: not moved yet
  EXPECT_EQ(brick->gameObject().localPosition(), slot);
  Steps(3);
  EXPECT_LT(brick->gameObject().localPosition().y, slot.y);
  Steps(27);  // 47 steps: the sink is almost done
  ASSERT_TRUE(brick);
  EXPECT_TRUE(brick->m_Tween);
  // Seven cells of 118 lead from -293 down to -1119. One step before the end the ease leaves less
  // than 2 of that.
  EXPECT_NEAR(brick->gameObject().localPosition().y, Brick::SlotOf(3, 9).y, 2.0f);
  EXPECT_EQ(brick->gameObject().localPosition().x, slot.x);
  Steps(1);  // 0.8 s after the call
  EXPECT_FALSE(brick);
}

}  // namespace
}  // namespace qv::test
