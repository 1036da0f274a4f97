// Game modes, levels, the hand-over of a prepared level and the descent speed.
#include <string>
#include <vector>

#include "data/ClassicWeights.h"
#include "unit/data/PlayerDataFixture.h"

namespace qv::test {
namespace {

// Init() runs before each test body, so values a test writes into data_ replace those Init() has
// set. PrepareLevel() writes the level manager's fields directly, so the tests that use it need no
// level record or parsing.
class GameDataModesTest : public PlayerDataFixture {
 protected:
  void SetUp() override { data_->Init(); }

  // A level prepared as GameLevelManger leaves it.
  void PrepareLevel(int speedLevel) {
    // The speed level is the one part a test chooses. Column 4 is on the board but empty, while
    // columns 1 and 3 have no entry, so a hand-over that dropped or invented columns would show in
    // the comparison.
    levels_->m_CurValuePercent = {{2, 50}, {4, 30}, {8, 0}};
    levels_->m_CurBricksDic = {{0, {2, 8}}, {2, {4}}, {4, {}}};
    levels_->m_CurOverTime = 90;
    levels_->m_CurSpeedLevel = speedLevel;
  }
};

// Levels 1 to 4 stand for 2.4, 2.88, 3.6 and 4.32. A call takes effect when the level's speed is
// above the current one: from 2.88, level 4 gives 4.32 and an engaged result, while from 3.6,
// level 2 leaves 3.6 and returns an empty one.
TEST_F(GameDataModesTest, DescentSpeedOnlyRisesAndArmsTheBannerWhenItDoes) {
  struct Case {
    float from;
    int level;
    float expected;
    bool armed;
    int errors;
  };
  // Levels 0 and 5 lie just outside the range. They must log one error each and leave the speed
  // alone, whereas an equal or lower speed is a normal outcome without an error.
  const std::vector<Case> cases = {
      {2.4f, 1, 2.4f, false, 0},   // the default already: no change
      {2.4f, 2, 2.88f, true, 0},
      {2.4f, 3, 3.6f, true, 0},    // a jump from the default
      {2.4f, 4, 4.32f, true, 0},
      {2.88f, 4, 4.32f, true, 0},
      {3.6f, 3, 3.6f, false, 0},   // equal: no banner
      {3.6f, 2, 3.6f, false, 0},   // never lower
      {2.4f, 0, 2.4f, false, 1},
      {2.4f, 5, 2.4f, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("from " + std::to_string(c.from) + " to level " + std::to_string(c.level));
    data_->m_DownSpeed = c.from;
    // Called to drop what earlier rows logged, so the count below belongs to this call.
    TakeErrors();
    EXPECT_EQ(data_->SetDownSpeed(c.level).has_value(), c.armed) << "the speed-up banner is due";
    EXPECT_FLOAT_EQ(data_->m_DownSpeed, c.expected);
    EXPECT_EQ(static_cast<int>(TakeErrors().size()), c.errors);
  }
}

// Ids 0 to 2 are accepted, and a commit follows when the id differs from the stored one. Modes 0
// and 1 install the classic weights and reset the speed. Mode 2 leaves the weights alone, since
// those come from a level.
TEST_F(GameDataModesTest, GameModeInitInstallsWeightsAndStoresOnlyChanges) {
  struct Case {
    int storedMode;
    int mode;
    int expectedMode;
    bool classicWeights;
    int commits;
    std::vector<std::string> errors;
  };
  // Mode 1 logs an error and is still stored with the classic weights. Ids 7 and -1 are refused
  // outright: the old mode 1 stays and nothing is committed.
  const std::vector<Case> cases = {
      {0, 0, 0, true, 0, {}},  // unchanged mode still installs the classic weights
      {2, 0, 0, true, 1, {}},
      {0, 1, 1, true, 1, {"暂时不要困难模式,error"}},
      {0, 2, 2, false, 1, {}},
      {1, 7, 1, false, 0, {"GameModeInit 错误的游戏模式id"}},
      {1, -1, 1, false, 0, {"GameModeInit 错误的游戏模式id"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("from " + std::to_string(c.storedMode) + " to " + std::to_string(c.mode));
    data_->m_GameMode = c.storedMode;
    // A list unlike the classic one and a speed above the default make the reset visible. Without
    // them, a GameModeInit() that did nothing could pass the 0 to 0 row.
    data_->m_ValueList = {{2, 1}};
    data_->m_DownSpeed = 4.32f;
    TakeErrors();
    // The commit counter runs on across rows, so the difference is what counts.
    const int before = store_.commits();
    data_->GameModeInit(c.mode);
    EXPECT_EQ(data_->m_GameMode, c.expectedMode);
    EXPECT_EQ(store_.commits() - before, c.commits);
    EXPECT_EQ(TakeErrors(), c.errors);
    if (c.classicWeights) {
      EXPECT_EQ(data_->m_ValueList, ClassicValueWeights());
      EXPECT_FLOAT_EQ(data_->m_DownSpeed, 2.4f);
      EXPECT_FLOAT_EQ(data_->m_HitValue, 12);
    } else {
      EXPECT_EQ(data_->m_ValueList, (std::vector<ValuePer>{{2, 1}}));
    }
  }
}

// With three levels, moving on from level 3 stays at 3, and selecting 4 or 0 is refused with one
// error each. The refused numbers must not reach the store either.
TEST_F(GameDataModesTest, LevelNumbersStayWithinTheTable) {
  SetLevelCount(3);
  data_->SelectLevel(3);
  data_->ComingNextLevel();
  EXPECT_EQ(data_->m_GameLevel, 3);
  TakeErrors();
  data_->SelectLevel(4);
  data_->SelectLevel(0);
  EXPECT_EQ(data_->m_GameLevel, 3);
  EXPECT_EQ(TakeErrors().size(), 2u);
  EXPECT_EQ(store_.Committed<int32_t>("GAMELEVEL"), 3);

  // Five wins are more than the table has levels, so an unlock counter without an upper limit
  // would run past 3.
  for (int win = 0; win < 5; ++win) data_->UnlockNextLevel();
  EXPECT_EQ(data_->m_LevelUnlock, 3);
  EXPECT_EQ(store_.Committed<int32_t>("C_HARDUNLOCK"), 3);

  // Replaying an early level unlocks nothing further.
  SetLevelCount(10);
  // Ten levels take the table's limit out of play. The unlock still stays at 3, because the level
  // played, 1, lies below what is already unlocked.
  data_->SelectLevel(1);
  data_->UnlockNextLevel();
  EXPECT_EQ(data_->m_LevelUnlock, 3);
}

TEST_F(GameDataModesTest, PreparedLevelIsHandedToTheBoardData) {
  PrepareLevel(3);
  // This value travels the other way, from the player data into the level manager's
  // m_courseProcess.
  data_->m_LevelCourseStep = 2;
  EXPECT_TRUE(data_->InitCurLevelData().has_value()) << "the level's speed rises: the speed-up banner is due";
  EXPECT_EQ(data_->m_ValueList, levels_->m_CurValuePercent);
  EXPECT_EQ(data_->BricksInfo(), levels_->m_CurBricksDic);
  EXPECT_GT(data_->m_BrickCount, 0);
  EXPECT_FLOAT_EQ(data_->m_GamingTime, 90);
  EXPECT_FLOAT_EQ(data_->m_DownSpeed, 3.6f);
  EXPECT_EQ(levels_->m_courseProcess, 2);
}

TEST_F(GameDataModesTest, BrokenPreparedLevelChangesNothing) {
  struct Case {
    const char* name;
    // Damages one field of an otherwise valid level, so the error can be traced to that field's
    // check.
    std::function<void(GameLevelManger&)> breakIt;
    const char* error;
  };
  const std::vector<Case> cases = {
      {"no weights", [](GameLevelManger& l) { l.m_CurValuePercent.clear(); },
       "GameDataManager.InitCurLevelData param list is error,value="},
      {"no board", [](GameLevelManger& l) { l.m_CurBricksDic.clear(); },
       "GameDataManager.InitCurLevelData param dic is error,value="},
      {"negative time", [](GameLevelManger& l) { l.m_CurOverTime = -1; },
       "GameDataManager.InitCurLevelData param time is error,value="},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Prepared afresh to undo the previous row's damage. Speed level 2 would raise 2.4 to 2.88, so
    // an unchanged 2.4 shows that the speed was not touched either.
    PrepareLevel(2);
    c.breakIt(*levels_);
    data_->m_ValueList = ClassicValueWeights();
    // The count of 0 disagrees with the one brick on purpose: a recount before the refusal would
    // turn it into 1.
    data_->m_BricksInfo = {{1, {64}}};
    data_->m_BrickCount = 0;
    TakeErrors();
    EXPECT_FALSE(data_->InitCurLevelData().has_value());
    const auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    // rfind from position 0 tests for a prefix, so the text after "value=" is left open.
    EXPECT_EQ(errors[0].rfind(c.error, 0), 0u) << errors[0];
    EXPECT_EQ(data_->m_ValueList, ClassicValueWeights());
    EXPECT_EQ(data_->BricksInfo(), (std::map<int, std::vector<int>>{{1, {64}}}));
    EXPECT_EQ(data_->m_BrickCount, 0);
    EXPECT_FLOAT_EQ(data_->m_DownSpeed, 2.4f);
  }
}

TEST_F(GameDataModesTest, LevelCourseIsTheCurrentLevel) {
  data_->SelectLevel(4);
  data_->SetLevelCourse();
  EXPECT_EQ(data_->m_LevelCourse, 4);
  EXPECT_EQ(store_.Committed<int32_t>("LEVELCOURSE"), 4);
}

TEST_F(GameDataModesTest, StartUpInstallsWeightsForEveryStoredMode) {
  struct Case {
    int mode;
    bool levelWeights;
  };
  for (const Case& c : std::vector<Case>{{0, false}, {1, false}, {2, true}}) {
    SCOPED_TRACE(c.mode);
    store_.SetInt("GAMEMODE", c.mode);
    store_.SetInt("GAMELEVEL", 4);
    // The record is parsed in mode 2, so its texts have to be valid: "8,1" is one pair of value
    // and count, as Existnum needs.
    ShootLevel& level = levels_->m_levelData[4];
    level.N2 = 10;
    level.N4 = 5;
    level.Picture = "2,4,,,8";
    level.detail = "8,1";
    level.type = Missiontype::Existnum;
    data_->Init();
    // The level manager's part of the start-up, once its table is loaded.
    levels_->m_CurValuePercent.clear();
    // The weights were cleared just before, so in mode 2 a filled list must come from this call
    // preparing stored level 4. Its first entry, {2, 10}, is the record's N2.
    data_->RestoreStoredLevel();
    ASSERT_FALSE(data_->m_ValueList.empty());
    if (c.levelWeights) {
      EXPECT_EQ(levels_->m_CurLevel, 4);
      EXPECT_EQ(data_->m_ValueList, levels_->m_CurValuePercent);
      EXPECT_EQ(data_->m_ValueList.front(), (ValuePer{2, 10}));
    } else {
      EXPECT_EQ(data_->m_ValueList, ClassicValueWeights());
    }
  }
}

}  // namespace
}  // namespace qv::test
