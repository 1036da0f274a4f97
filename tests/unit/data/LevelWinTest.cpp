/*
 * Checks GameLevelManger::CheckGameWin for each mission kind against boards and merge counters set
 * by hand. A test stores a single level record, lets RefreshLevelData make it the current mission,
 * places the bricks, and asks for the verdict through BoardForTheMission. The order matters: the
 * record must be stored before the refresh, and game mode 2 must be set for a win to be possible.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "board/BoardForTheMission.h"
#include "unit/data/LevelFixture.h"

namespace level_test {
namespace {

using Columns = std::map<int, std::vector<int>>;

struct WinCase {
  const char* name;
  Missiontype kind;
  // For a position mission, one target per cell, row by row with five columns, 0 meaning no
  // demand: in "0,0,0,0,0,16" the 16 is piece 5, so column 5 % 5 = 0 and row 5 / 5 = 1. For the
  // other two kinds, pairs of value and count.
  std::string detail;
  // Each column lists its blocks from the top down.
  Columns board;
  std::map<int, int> merges;  // the board's merge counters
  // The verdict in mode 2; in modes 0 and 1 every row must come out as not won.
  bool won;
};

// Merge missions read only the counters and on-board missions only the blocks, so some rows fill
// the wrong source and expect no win. Demands that ask for nothing drop out: "3,9,16,1" is won by
// one merge to 16, but "3,9" alone leaves no demand and is never won.
const std::vector<WinCase> kWinCases = {
    {"position: the top of column 2 is the target", Missiontype::Position, "0,0,64", {{2, {64}}}, {}, true},
    {"position: blocks under the target do not matter", Missiontype::Position, "0,0,64", {{2, {64, 8, 2}}}, {}, true},
    {"position: a smaller block in the cell", Missiontype::Position, "0,0,64", {{2, {32}}}, {}, false},
    {"position: the target one row too low", Missiontype::Position, "0,0,64", {{2, {8, 64}}}, {}, false},
    {"position: the column is missing", Missiontype::Position, "0,0,64", {{1, {64}}, {3, {64}}}, {}, false},
    {"position: the column is empty", Missiontype::Position, "0,0,64", {{2, {}}}, {}, false},
    {"position: second row of column 0", Missiontype::Position, "0,0,0,0,0,16", {{0, {8, 16}}}, {}, true},
    {"position: second row wanted, column too short", Missiontype::Position, "0,0,0,0,0,16", {{0, {16}}}, {}, false},
    {"position: every target must hold", Missiontype::Position, "32,0,0,0,128", {{0, {32}}, {4, {64}}}, {}, false},
    {"position: both targets hold", Missiontype::Position, "32,0,0,0,128", {{0, {32}}, {4, {128}}}, {}, true},
    {"position: only empty cells asks for nothing and is never won", Missiontype::Position, "0,0,0", {}, {}, false},
    {"merges: made twice", Missiontype::Mergenum, "128,2", {}, {{128, 2}}, true},
    {"merges: more than asked", Missiontype::Mergenum, "128,2", {}, {{128, 7}}, true},
    {"merges: once is not enough", Missiontype::Mergenum, "128,2", {}, {{128, 1}, {256, 4}}, false},
    {"merges: no counter for the value", Missiontype::Mergenum, "128,2", {}, {}, false},
    {"merges: blocks on the board are not merges", Missiontype::Mergenum, "128,1", {{0, {128}}}, {}, false},
    {"merges: every pair must hold", Missiontype::Mergenum, "16,3,64,1", {}, {{16, 3}, {64, 0}}, false},
    {"merges: a value that is no block plays no part", Missiontype::Mergenum, "3,9,16,1", {}, {{16, 1}}, true},
    {"on board: two 16s in different columns", Missiontype::Existnum, "16,2", {{0, {16}}, {3, {4, 16}}}, {}, true},
    {"on board: one 16 short", Missiontype::Existnum, "16,2", {{0, {16}}, {3, {4, 32}}}, {}, false},
    {"on board: merges are not blocks", Missiontype::Existnum, "16,1", {{0, {8}}}, {{16, 5}}, false},
    {"on board: every pair must hold", Missiontype::Existnum, "16,1,32,2", {{0, {16, 32}}, {2, {2}}}, {}, false},
    {"merges: counts of 0 ask for nothing", Missiontype::Mergenum, "16,0,32,0", {}, {{16, 3}}, false},
    {"merges: only values that are no block ask for nothing", Missiontype::Mergenum, "3,9", {}, {{3, 9}}, false},
    {"on board: a count of 0 asks for nothing", Missiontype::Existnum, "16,0", {{0, {16}}}, {}, false},
    {"no mission is never won", static_cast<Missiontype>(0), "", {{2, {64}}}, {{16, 4}}, false},
    {"an unknown kind is never won", static_cast<Missiontype>(9), "64", {{0, {64}}}, {}, false},
};

class LevelWinTest : public LevelFixture {};

TEST_F(LevelWinTest, EachMissionKindJudgesTheBoard) {
  for (const WinCase& c : kWinCases) {
    SCOPED_TRACE(c.name);
    // The row without a detail is stored with "0" instead. The Picture is the same for all rows,
    // as the board to be judged is placed separately below.
    levels->m_levelData = {{1, Record(1, c.kind, "2", c.detail.empty() ? "0" : c.detail)}};
    levels->RefreshLevelData(1);
    PlaceBoard(c.board);
    // Replaces the whole map, so no counter carries over from the row before.
    board->m_BrickNumDic = c.merges;

    // Set again for each row, because the loop below leaves the mode at 1.
    data->m_GameMode = 2;
    EXPECT_EQ(levels->CheckGameWin(BoardForTheMission(*board)), c.won);
    for (const int mode : {0, 1}) {
      data->m_GameMode = mode;
      EXPECT_FALSE(levels->CheckGameWin(BoardForTheMission(*board))) << "outside level mode, mode " << mode;
    }
  }
}

TEST_F(LevelWinTest, ADestroyedBrickDoesNotHoldItsCell) {
  data->m_GameMode = 2;
  levels->m_levelData = {{1, Record(1, Missiontype::Position, "2", "64")}};
  levels->RefreshLevelData(1);
  PlaceBoard({{0, {64}}});
  // Establishes the win first, so that the later loss can only come from destroying the brick.
  ASSERT_TRUE(levels->CheckGameWin(BoardForTheMission(*board)));

  scene_->Destroy(board->m_BricksDic[0][0]->gameObject());
  // Carries out the pending destruction before the board is judged again. The test does not edit
  // m_BricksDic itself.
  scene_->FlushDestroys();
  EXPECT_FALSE(levels->CheckGameWin(BoardForTheMission(*board)));
}

}  // namespace
}  // namespace level_test
