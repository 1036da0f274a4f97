// A brick's picture, size and tint for its value, and the value refresh of a
// merge pass.
#include <climits>

#include "unit/board/BrickFixture.h"

namespace qv::test {
namespace {

class BrickRefreshTest : public BrickFixture {};

// One merge refresh: a brick of value number with count doublings pending, refreshed against
// maxvalue, and what it must then show.
struct RefreshCase {
  const char* name;
  int number;
  int count;
  int maxvalue;
  int expectedNumber;
  const char* picture;
  bool tinted;
  // The merge counters expected to differ from zero afterwards, keyed by the new value.
  std::map<int, int> recorded;
};

// The new value is number times 2 to the power of count, so 4 with three doublings gives 32. 1024
// with 30 would be 2^40 and is held at INT_MAX. Values above the maximum get the bonus picture and
// tint, but are still counted if the board has a counter for them: 128 has one, 16384 has not.
const RefreshCase kRefreshCases[] = {
    {"no doubling changes nothing", 2, 0, 8192, 2, "UI/Wooden/2", false, {}},
    {"one doubling", 2, 1, 8192, 4, "UI/Wooden/4", false, {{4, 1}}},
    {"three doublings", 4, 3, 8192, 32, "UI/Wooden/32", false, {{32, 1}}},
    {"up to the highest value", 4096, 1, 8192, 8192, "UI/Wooden/8192", false, {{8192, 1}}},
    {"two 8192 bricks", 8192, 1, 8192, 16384, "UI/Wooden/-1", true, {}},
    {"above a lowered maximum still counts", 64, 1, 64, 128, "UI/Wooden/-1", true, {{128, 1}}},
    {"past 2^31 saturates", 1024, 30, 8192, INT_MAX, "UI/Wooden/-1", true, {}},
};

TEST_F(BrickRefreshTest, MergeRefreshAppliesTheDoublingsOnce) {
  for (const RefreshCase& row : kRefreshCases) {
    SCOPED_TRACE(row.name);
    // All rows share one board, so counts from the row before must be cleared.
    for (auto& [value, count] : board_->m_BrickNumDic) count = 0;
    Brick* brick = MakeBrick(1, 0, row.number, row.maxvalue);
    brick->SetCount(row.count);
    brick->RefreshNumber(row.maxvalue);
    EXPECT_EQ(brick->m_Number, row.expectedNumber);
    EXPECT_EQ(brick->m_Count, 0);
    EXPECT_EQ(PicturePath(*brick), row.picture);
    EXPECT_EQ(brick->m_Image->color, row.tinted ? BonusTint() : Color::White());
    EXPECT_EQ(Recorded(), row.recorded);
    EXPECT_TRUE(TakeErrors().empty());
  }
}

TEST_F(BrickRefreshTest, RecordingAValueTheBoardDoesNotCountIsReported) {
  // With its counter gone, the made value 8 must be reported and must not be added to the map as a
  // new key.
  board_->m_BrickNumDic.erase(8);
  Brick* brick = MakeBrick(0, 0, 4);
  brick->SetCount(1);
  brick->RefreshNumber(8192);
  EXPECT_EQ(brick->m_Number, 8);
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"GamePlayManger.AddBrickNumDic error key8"});
  EXPECT_FALSE(board_->m_BrickNumDic.contains(8));
}

TEST_F(BrickRefreshTest, InitShowsTheValueWithoutMovingOrResettingMergeState) {
  Brick* brick = MakeBrick(0, 0, 2);
  brick->gameObject().SetLocalPosition({7, 9});
  brick->gameObject().SetLocalScale(1.4f);
  // These differ from a fresh brick's state, so finding them unchanged after Init shows that Init
  // left them alone.
  brick->m_Count = 2;
  brick->m_Tween = true;
  brick->m_Destory = true;
  brick->ButtonState(false);
  // The image still takes raycasts at this point, so the false further down is the work of Init.
  ASSERT_TRUE(brick->m_Image->raycastTarget);

  brick->Init(4, 5, 256, 8192);
  EXPECT_EQ(brick->m_Array, 4);
  EXPECT_EQ(brick->m_Index, 5);
  EXPECT_EQ(brick->m_Number, 256);
  EXPECT_EQ(PicturePath(*brick), "UI/Wooden/256");
  EXPECT_EQ(brick->gameObject().localPosition(), (Vec2{7, 9}));
  EXPECT_EQ(brick->gameObject().localScale(), (Vec2{1, 1}));
  EXPECT_FALSE(brick->m_Image->raycastTarget);
  EXPECT_EQ(brick->m_Count, 2);
  EXPECT_TRUE(brick->m_Tween);
  EXPECT_TRUE(brick->m_Destory);
}

TEST_F(BrickRefreshTest, BonusBrickKeepsTheTintOfItsOverMaximumValue) {
  Brick* brick = MakeBrick(2, 0, 16384);
  EXPECT_EQ(PicturePath(*brick), "UI/Wooden/-1");
  EXPECT_EQ(brick->m_Image->color, BonusTint());
  // This overload sets the value directly instead of applying doublings. -1 is not above 8192, yet
  // the tint given for 16384 must stay, and no merge is counted.
  brick->RefreshNumber(-1, 8192);
  EXPECT_EQ(brick->m_Number, -1);
  EXPECT_EQ(PicturePath(*brick), "UI/Wooden/-1");
  EXPECT_EQ(brick->m_Image->color, BonusTint());
  EXPECT_TRUE(Recorded().empty());

  // Setting a value leaves pending doublings alone.
  brick->m_Count = 3;
  brick->RefreshNumber(64, 8192);
  EXPECT_EQ(brick->m_Number, 64);
  EXPECT_EQ(brick->m_Count, 3);
  EXPECT_EQ(PicturePath(*brick), "UI/Wooden/64");
}

TEST_F(BrickRefreshTest, SizeFollowsTheSkin) {
  Brick* brick = MakeBrick(0, 0, 2);
  const auto side = [&] { return brick->gameObject().GetComponent<RectTransform>()->size; };
  EXPECT_EQ(side(), (Vec2{118, 118}));  // the template's own 112 is replaced
  data_->m_SkinListState[SkinType::NEON] = true;
  ASSERT_TRUE(data_->UseSkin(SkinType::NEON));
  // A change of skin reaches an existing brick through its next refresh or, as further down,
  // through UpdateSize alone.
  brick->RefreshNumber(8192);
  EXPECT_EQ(side(), (Vec2{120, 120}));
  data_->m_SkinListState[SkinType::City] = true;
  ASSERT_TRUE(data_->UseSkin(SkinType::City));
  brick->UpdateSize();
  EXPECT_EQ(side(), (Vec2{118, 118}));
}

}  // namespace
}  // namespace qv::test
