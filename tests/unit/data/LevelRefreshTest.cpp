/*
 * Checks how a level record becomes the state the board is built from, by putting records into the
 * level manager's table and calling RefreshLevelData(). The Picture text turns into brick columns
 * and the detail text into mission data, and tables of cases pin both results together with the
 * exact error lines. The steps run in a fixed order: level number, speed, board, then mission and
 * reward, so a failure leaves the earlier ones done. The last test goes through the manager's own
 * start-up with the shipped table.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Image.h"
#include "skins/ConfigeManager.h"
#include "unit/data/LevelFixture.h"

namespace level_test {
namespace {

using Columns = std::map<int, std::vector<int>>;
using Lines = std::vector<std::string>;

class LevelRefreshTest : public LevelFixture {};

// The errors are whole log lines in order, and an empty list means that nothing may be logged. In
// the rows with an error the columns are empty, as a refused Picture leaves no partial board.
struct PictureCase {
  const char* name;
  std::string picture;
  Columns columns;
  Lines errors;
};

// Picture text → the starting board's columns.
const std::vector<PictureCase> kPictureCases = {
    {"cells pack to the top and every touched column gets a list",
     "2,,4,,,8",
     {{0, {2, 8}}, {1, {}}, {2, {4}}, {3, {}}, {4, {}}},
     {}},
    {"a single cell makes a single column", "2", {{0, {2}}}, {}},
    {"the sixth cell starts the second row", "2,4,8,16,32,64,128",
     {{0, {2, 64}}, {1, {4, 128}}, {2, {8}}, {3, {16}}, {4, {32}}}, {}},
    {"a block under an empty cell moves up", ",,,,,,2", {{0, {}}, {1, {2}}, {2, {}}, {3, {}}, {4, {}}}, {}},
    {"no text", "", {}, {"GameLevelManger.RefreshLevelData json data Picture error,value ="}},
    {"a word among the cells", "2,x,4", {},
     {"GameLevelManger.RefreshLevelData json data Picture error,value =2,x,4: Picture piece 1 \"x\" is not a decimal "
      "integer"}},
    {"a blank is not part of a number", "2, 4", {},
     {"GameLevelManger.RefreshLevelData json data Picture error,value =2, 4: Picture piece 1 \" 4\" is not a decimal "
      "integer"}},
    {"a number past int", "2,4294967296", {},
     {"GameLevelManger.RefreshLevelData json data Picture error,value =2,4294967296: Picture piece 1 \"4294967296\" is "
      "not a decimal integer"}},
};

// Cells run in rows of five, so piece i belongs to column i % 5. In "2,,4,,,8" the 8 is piece 5
// and lands in column 0 under the 2. An empty piece adds no brick but still gives its column a
// list, so a text shorter than five pieces makes fewer columns.
TEST_F(LevelRefreshTest, PictureBecomesTheStartingColumns) {
  for (const PictureCase& c : kPictureCases) {
    SCOPED_TRACE(c.name);
    engine_.log.ClearCaptured();
    levels->m_levelData = {{1, Record(1, Missiontype::Existnum, c.picture, "16,2")}};
    // Column 3 with a 64 must be gone in every row, including those where the Picture is refused.
    // The old board is dropped, not kept as a fallback.
    levels->m_CurBricksDic = {{3, {64}}};  // a previous level's board
    levels->RefreshLevelData(1);
    EXPECT_EQ(levels->CurBricksDic(), c.columns);
    EXPECT_EQ(ErrorLines(), c.errors);
  }
}

// The kind decides how the detail is read: cell by cell for Position, as pairs of value and count
// for Mergenum and Existnum. Any other kind ignores the text.
struct DetailCase {
  const char* name;
  Missiontype kind;
  std::string detail;
  std::map<int, int> mission;
  Lines errors;
};

// No detail text contains 999, so finding it afterwards means the mission data was left alone,
// while an empty map means it was cleared.
const std::map<int, int> kPreviousMission = {{999, 1}};

// Builds a detail of count pieces, for instance "8,8,8" for 3. The first piece is always there, so
// a count below 1 still gives "8".
std::string Cells(int count) {
  std::string text = "8";
  for (int i = 1; i < count; ++i) text += ",8";
  return text;
}

// The mission data expected for Cells(count) with a count of 1 or more: keys from 0 to count - 1,
// each holding 8. The limit the table probes is 35, seven rows of five cells, and 36 is still used
// in full but logs an error.
std::map<int, int> CellsOfEight(int count) {
  std::map<int, int> cells;
  for (int i = 0; i < count; ++i) cells[i] = 8;
  return cells;
}

// detail text and mission kind → the mission's data and error lines.
const std::vector<DetailCase> kDetailCases = {
    {"position cells count from 0; empty cells demand nothing", Missiontype::Position, "0,0,64",
     {{0, 0}, {1, 0}, {2, 64}}, {}},
    {"an empty position piece is 0", Missiontype::Position, ",,64", {{0, 0}, {1, 0}, {2, 64}}, {}},
    {"seven rows of cells are allowed", Missiontype::Position, Cells(35), CellsOfEight(35), {}},
    {"more than seven rows are used with an error", Missiontype::Position, Cells(36), CellsOfEight(36),
     {"GameLevelManger.RefreshLevelData level.detail 数据过多"}},
    {"merge counts are value, count pairs", Missiontype::Mergenum, "128,2,16,5", {{128, 2}, {16, 5}}, {}},
    {"an unpaired piece is ignored with an error", Missiontype::Existnum, "16,3,32", {{16, 3}},
     {"GameLevelManger.RefreshLevelData level.detail error 不是偶数"}},
    {"a value listed twice keeps its first count", Missiontype::Existnum, "16,3,16,5", {{16, 3}},
     {"GameLevelManger.RefreshLevelData level.detail value 16 is listed twice; the first count is kept"}},
    {"a word in a pair refuses the detail", Missiontype::Mergenum, "16,x", kPreviousMission,
     {"GameLevelManger.RefreshLevelData level.detail error detail piece 1 \"x\" is not a decimal integer"}},
    {"an empty count piece refuses the detail", Missiontype::Existnum, "16,,32,1", kPreviousMission,
     {"GameLevelManger.RefreshLevelData level.detail error detail piece 1 \"\" is not a decimal integer"}},
    {"a word in the unpaired piece refuses the detail too", Missiontype::Existnum, "16,3,y", kPreviousMission,
     {"GameLevelManger.RefreshLevelData level.detail error detail piece 2 \"y\" is not a decimal integer"}},
    {"a word in a position cell", Missiontype::Position, "0,6a", kPreviousMission,
     {"GameLevelManger.RefreshLevelData level.detail error detail piece 1 \"6a\" is not a decimal integer"}},
    {"no mission kind has no data", static_cast<Missiontype>(0), "1,2", {}, {}},
    {"an unknown kind has no data", static_cast<Missiontype>(7), "1,2", {}, {}},
    {"no detail keeps the previous mission", Missiontype::Mergenum, "", kPreviousMission,
     {"GameLevelManger.RefreshLevelData level.detail IsNullOrEmpty"}},
};

// Two degrees of trouble are told apart. A piece that is not a number refuses the whole detail and
// keeps the previous mission, even when it is the unpaired last piece, as in "16,3,y". A spare
// number or a repeated value is only logged, and the remaining pairs are used: "16,3,32" gives
// {16, 3}.
TEST_F(LevelRefreshTest, DetailBecomesTheMissionData) {
  for (const DetailCase& c : kDetailCases) {
    SCOPED_TRACE(c.name);
    engine_.log.ClearCaptured();
    levels->m_levelData = {{1, Record(1, c.kind, "2,4", c.detail)}};
    // Set again for each row, since most rows replace it.
    levels->m_MissionData = kPreviousMission;
    levels->RefreshLevelData(1);
    EXPECT_EQ(levels->MissionData(), c.mission);
    EXPECT_EQ(levels->CurMission(), c.kind) << "the kind is taken before the detail is read";
    EXPECT_EQ(ErrorLines(), c.errors);
  }
}

// The mission display shows the first pair as the level lists it, whatever
// the order of the values.
TEST_F(LevelRefreshTest, TheMissionsFirstEntryIsTheFirstTheLevelLists) {
  struct Case {
    const char* name;
    Missiontype kind;
    const char* detail;
    // Optional because a manager without a prepared level has no first entry.
    std::optional<std::pair<int, int>> first;
  };
  // A std::map sorts by value, so for "128,1,64,2" its first element would be 64. The listed order
  // has to be kept separately, and the rows with the larger value first catch an answer taken from
  // the sorted data. A repeated 64 changes neither its place nor its count of 1.
  const Case cases[] = {
      {"a larger value listed first", Missiontype::Mergenum, "128,1,64,2", std::pair{128, 1}},
      {"blocks on the board", Missiontype::Existnum, "256,1,128,2", std::pair{256, 1}},
      {"a value listed again keeps its first place and count", Missiontype::Existnum, "64,1,128,2,64,5",
       std::pair{64, 1}},
      {"the smaller value first", Missiontype::Mergenum, "16,3,512,1", std::pair{16, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    levels->m_levelData = {{1, Record(1, c.kind, "2,4", c.detail)}};
    levels->RefreshLevelData(1);
    EXPECT_EQ(levels->FirstMission(), c.first);
  }
  // The last row left {16, 3} behind, so this also shows that the reset drops the remembered
  // entry.
  levels->initGameLevelData();
  EXPECT_EQ(levels->FirstMission(), std::nullopt) << "no level, no entry";
}

TEST_F(LevelRefreshTest, PreparesEveryFieldOfTheLevel) {
  ConfigeManager* skins = scene_->CreateObject("Skins").AddComponent<ConfigeManager>();
  // The board needs an image to put the icon on, and the skins manager above supplies the sprite.
  board->m_MissionTypeImage = scene_->CreateObject("MissionIcon").AddComponent<qv::Image>();
  data->m_LevelCourseStep = 2;
  ShootLevel record = Record(4, Missiontype::Mergenum, "2,4", "64,1");
  // Record() fills N2 and N8. Setting N8192 as well covers the far end of the weights.
  record.N8192 = 3;
  // Levels 1 to 3 are there because a level number above the number of records is refused. With
  // level 4 alone in the table, the call below would stop at once.
  levels->m_levelData = {{4, record}, {1, Record(1, Missiontype::Position, "2", "4")},
                         {2, Record(2, Missiontype::Position, "2", "4")}, {3, Record(3, Missiontype::Position, "2", "4")}};

  levels->RefreshLevelData(4);

  EXPECT_TRUE(ErrorLines().empty());
  EXPECT_EQ(levels->m_CurLevel, 4);
  EXPECT_EQ(levels->m_CurSpeedLevel, 2);
  // All 13 block values from 2 to 8192 appear in rising order, and those without a weight are kept
  // with 0 instead of being left out.
  const std::vector<ValuePer> weights = {{2, 50},   {4, 0},    {8, 25},   {16, 0},   {32, 0},   {64, 0},   {128, 0},
                                         {256, 0},  {512, 0},  {1024, 0}, {2048, 0}, {4096, 0}, {8192, 3}};
  EXPECT_EQ(levels->m_CurValuePercent, weights);
  EXPECT_FLOAT_EQ(levels->m_CurOverTime, 75.5f);
  EXPECT_EQ(levels->CurMission(), Missiontype::Mergenum);
  EXPECT_EQ(levels->CurReward(), 40);
  EXPECT_EQ(levels->CourseProcess(), 2);
  // The board shows the mission kind's icon as it is rebuilt for the level.
  data->m_GameMode = 2;
  board->RefreshInitInfo();
  // Asserted first, because two null sprites would otherwise compare as equal below.
  ASSERT_NE(board->m_MissionTypeImage->sprite, nullptr);
  EXPECT_EQ(board->m_MissionTypeImage->sprite, skins->GetMissionTypeSprite(2));
}

// Two checks follow each other: the number must lie between 1 and the count of records, and then
// the table must have that key. Either failure returns before the current level is touched.
TEST_F(LevelRefreshTest, ALevelOutsideTheTableChangesNothing) {
  // The gap at 2 separates the checks. Level 3 has a record but exceeds the count of 2, while
  // level 2 is within the count and has no record.
  levels->m_levelData = {{1, Record(1, Missiontype::Position, "2", "4")}, {3, Record(3, Missiontype::Position, "2", "4")}};
  levels->RefreshLevelData(1);
  engine_.log.ClearCaptured();
  const struct {
    int level;
    const char* error;
  } cases[] = {
      {0, "GameLevelManger.GetLevelData args is error, value = 0"},
      {-3, "GameLevelManger.GetLevelData args is error, value = -3"},
      {3, "GameLevelManger.GetLevelData args is error, value = 3"},  // only two records
      {2, "GameLevelManger.GetLevelData m_levelData has not key, value = 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    engine_.log.ClearCaptured();
    levels->RefreshLevelData(c.level);
    EXPECT_EQ(ErrorLines(), Lines{c.error});
    EXPECT_EQ(levels->m_CurLevel, 1);
    EXPECT_EQ(levels->CurBricksDic(), (Columns{{0, {2}}}));
  }
}

// RefreshLevelData() does not roll back. When level 2 stops at its empty Picture, the manager
// holds level 2's number and speed, an empty board, and level 1's mission and reward. A caller
// must not take a changed m_CurLevel as proof that the level is ready.
TEST_F(LevelRefreshTest, AFailureKeepsWhatTheStepsBeforeItSet) {
  levels->m_levelData = {{1, Record(1, Missiontype::Position, "2", "0,4")},
                         {2, Record(2, Missiontype::Existnum, "", "8,3")}};
  levels->RefreshLevelData(1);
  // Record() gives both levels speed 2 and reward 40. Changing them here shows which steps ran:
  // the speed becomes 4, the reward stays 40.
  levels->m_levelData[2].Speedlevel = 4;
  levels->m_levelData[2].Reward = 99;

  levels->RefreshLevelData(2);

  EXPECT_EQ(levels->m_CurLevel, 2);
  EXPECT_EQ(levels->m_CurSpeedLevel, 4);
  EXPECT_TRUE(levels->CurBricksDic().empty()) << "the board is emptied before the Picture is checked";
  EXPECT_EQ(levels->CurMission(), Missiontype::Position) << "steps after the Picture did not run";
  EXPECT_EQ(levels->MissionData(), (std::map<int, int>{{0, 0}, {1, 4}}));
  EXPECT_EQ(levels->CurReward(), 40);
}

// Init() reads the table in every mode but prepares the stored level in mode 2 alone. In modes 0
// and 1 it still clears the mission data planted before the call.
TEST_F(LevelRefreshTest, StartUpReadsTheTableAndPreparesTheStoredLevelInLevelMode) {
  // Mode 2 comes last, so the weights and the board that modes 0 and 1 find empty cannot be
  // leftovers from a prepared level.
  for (const int mode : {0, 1, 2}) {
    SCOPED_TRACE(mode);
    data->m_GameMode = mode;
    data->m_GameLevel = 3;
    // Set to 0 so that a 3 afterwards shows the level was prepared by this call.
    levels->m_CurLevel = 0;
    levels->m_MissionData = kPreviousMission;
    levels->Init();  // the shipped table, from the build's resources
    EXPECT_GT(levels->LevelCount(), 3);
    if (mode == 2) {
      EXPECT_EQ(levels->m_CurLevel, 3);
      EXPECT_EQ(levels->m_CurValuePercent.size(), 13u);
      EXPECT_FALSE(levels->CurBricksDic().empty());
      EXPECT_FALSE(levels->MissionData().empty());
    } else {
      EXPECT_EQ(levels->m_CurLevel, 0);
      EXPECT_TRUE(levels->m_CurValuePercent.empty());
      EXPECT_TRUE(levels->CurBricksDic().empty());
      EXPECT_TRUE(levels->MissionData().empty());
    }
  }
  // The log is not cleared between the modes, so this covers all three start-ups, including the
  // reading of the shipped table.
  EXPECT_EQ(ErrorLines(), Lines{});
}

}  // namespace
}  // namespace level_test
