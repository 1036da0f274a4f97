#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardForTheMission.h"
#include "data/LevelText.h"
#include "data/SnapshotText.h"
#include "unit/data/LevelFixture.h"

// The level table the game ships (resources/Json/Level.json, baked into the
// build's resources): the rules that make every level loadable, fair at the
// start and winnable, and the shape of the difficulty curve.

namespace level_test {
namespace {

using Columns = std::map<int, std::vector<int>>;

constexpr int kLevels = 100;
constexpr int kPageSize = 25;
constexpr size_t kMaxPictureCells = 30;  // six rows: the seventh would cross the game-over line
constexpr int kMaxBlocksOfOneValue = 8;

// A power of two has a single bit set, and value & (value - 1) removes the lowest one: 64 & 63 is
// 0, but 96 & 95 is 64. The range test in front keeps out 1, 0 and negative numbers.
bool IsBlockValue(int value) { return value >= 2 && value <= 8192 && (value & (value - 1)) == 0; }

// A weight of 0 means the value is not drawn. With no positive weight the result is 0, a case
// CheckRecord reports through the sum of the weights.
int SmallestDrawnValue(const ShootLevel& level) {
  for (int value = 2; value <= 8192; value *= 2) {
    if (level.WeightOf(value) > 0) return value;
  }
  return 0;
}

// The value at column c, row r of the board, 0 when there is none.
int At(const Columns& columns, int c, int r) {
  // Columns past the edge and rows below the last block also give 0, so callers can ask for any
  // neighbour without checking the borders. The negative test has to come before the cast to
  // size_t.
  const auto column = columns.find(c);
  if (column == columns.end() || r < 0 || static_cast<size_t>(r) >= column->second.size()) return 0;
  return column->second[static_cast<size_t>(r)];
}

// The largest value the mission asks for: a measure of how far it is.
int LargestTarget(const ShootLevel& level, const std::map<int, int>& mission) {
  // Position missions hold the value in the map's second half, the other kinds in the key. Without
  // a demand the result is 0, whose logarithm would be minus infinity in the curve test.
  int largest = 0;
  for (const auto& [key, number] : mission) largest = std::max(largest, level.type == Missiontype::Position ? number : key);
  return largest;
}

class LevelShippedTableTest : public LevelFixture {
 protected:
  // The table is loaded but no level is prepared, so each test calls RefreshLevelData for the
  // level it wants. Mode 2 is the level mode.
  LevelShippedTableTest() {
    levels->LoadJsonData();
    data->m_GameMode = 2;
  }

  // at() throws for a missing number instead of adding an empty record, which would change the
  // very table under test.
  const ShootLevel& Level(int n) const { return levels->m_levelData.at(n); }

  void CheckRecord(const ShootLevel& level) {
    // 1 to 4 is the range SetDownSpeed accepts; it refuses other speeds with an error.
    EXPECT_GE(level.Speedlevel, 1);
    EXPECT_LE(level.Speedlevel, 4);
    // Infinity would pass the test for a positive time, so it is ruled out first.
    EXPECT_TRUE(std::isfinite(level.Time));
    EXPECT_GT(level.Time, 0);
    EXPECT_GT(level.Reward, 0);
    int weights = 0;
    for (int value = 2; value <= 8192; value *= 2) {
      EXPECT_GE(level.WeightOf(value), 0) << "N" << value;
      weights += level.WeightOf(value);
    }
    EXPECT_GT(weights, 0);
    const std::vector<std::string_view> cells = SplitPieces(level.Picture);
    EXPECT_LE(cells.size(), kMaxPictureCells) << level.Picture;
    int blocks = 0;
    for (std::string_view cell : cells) {
      // Empty cells are allowed and count towards the size limit, but not as blocks.
      if (cell.empty()) continue;
      ++blocks;
      const std::optional<int> value = ParseDecimal(cell);
      EXPECT_TRUE(value && IsBlockValue(*value)) << "cell \"" << cell << "\"";
    }
    EXPECT_GT(blocks, 0) << "an empty starting board";
    EXPECT_GE(static_cast<int>(level.type), 1);
    EXPECT_LE(static_cast<int>(level.type), 3);
  }

  // The merge pass would run on the first check: the level would start by
  // merging for the player.
  static void CheckNoEqualNeighbours(const Columns& columns) {
    // Looking right and down is enough, since each pair is met from its left or upper block. A
    // missing neighbour reads as 0, which no block equals. The columns are the packed ones, so
    // blocks separated by an empty cell in the Picture are neighbours here.
    for (const auto& [c, values] : columns) {
      for (int r = 0; r < static_cast<int>(values.size()); ++r) {
        const int v = values[static_cast<size_t>(r)];
        EXPECT_NE(At(columns, c + 1, r), v) << "column " << c << " row " << r;
        EXPECT_NE(At(columns, c, r + 1), v) << "column " << c << " row " << r;
      }
    }
  }

  static void CheckPositions(const std::map<int, int>& targets, const Columns& start, int smallestDrawn) {
    int demands = 0;
    for (const auto& [cell, target] : targets) {
      if (target == 0) continue;
      ++demands;
      SCOPED_TRACE("cell " + std::to_string(cell));
      // Cells are numbered row by row: with five columns, cell 7 is column 2, row 1.
      const int c = cell % kLevelColumns;
      const int r = cell / kLevelColumns;
      EXPECT_TRUE(IsBlockValue(target)) << target;
      EXPECT_LT(static_cast<size_t>(cell), kMaxPictureCells) << "the cell is below the lowest row a board can hold";
      EXPECT_GE(target, smallestDrawn) << "no block that is drawn can merge up to the target";
      // A block only grows where it stands, and a larger one under the cell
      // would keep every shot away from it.
      const std::vector<int>& column = start.count(c) ? start.at(c) : std::vector<int>{};
      // Starts at the target's own row, so blocks above it may have any value. A column that ends
      // higher up gives nothing to check.
      for (size_t row = static_cast<size_t>(r); row < column.size(); ++row) {
        EXPECT_LT(column[row], target) << "row " << row << " of column " << c;
      }
      // Two equal targets side by side would merge as soon as both are made.
      for (const int neighbour : {cell + 1, cell + kLevelColumns}) {
        // In the last column, cell + 1 is the first cell of the next row: cell 5 does not touch
        // cell 4.
        if (neighbour == cell + 1 && c == kLevelColumns - 1) continue;
        const auto other = targets.find(neighbour);
        if (other != targets.end()) {
          EXPECT_NE(other->second, target) << "cell " << neighbour;
        }
      }
    }
    EXPECT_GT(demands, 0) << "a position mission without a target";
  }

  static void CheckCounts(Missiontype kind, const std::map<int, int>& counts, int smallestDrawn) {
    EXPECT_FALSE(counts.empty());
    for (const auto& [value, count] : counts) {
      SCOPED_TRACE("value " + std::to_string(value));
      EXPECT_TRUE(IsBlockValue(value));
      EXPECT_GE(count, 1);
      if (kind == Missiontype::Mergenum) {
        // The bound is strict because a merge doubles: with 2 as the smallest block, the first
        // value a merge can make is 4. A mission about blocks on the board may ask for the
        // smallest itself, since drawing it is enough.
        EXPECT_GT(value, smallestDrawn) << "a merge makes at least twice the smallest block";
      } else {
        EXPECT_GE(value, smallestDrawn) << "no block that is drawn can merge up to the value";
        EXPECT_LE(count, kMaxBlocksOfOneValue) << "that many equal blocks cannot stand apart";
      }
    }
  }
};

TEST_F(LevelShippedTableTest, LoadsAHundredLevelsNumberedFromOne) {
  // The table was read in the fixture's constructor, so complaints from loading turn up here.
  EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
  ASSERT_EQ(levels->LevelCount(), kLevels);
  int expected = 1;
  // The map runs in rising key order, so counting along also proves that no number from 1 on is
  // left out.
  for (const auto& [number, record] : levels->m_levelData) {
    EXPECT_EQ(number, expected++);
    EXPECT_EQ(record.Level, number);
  }
}

TEST_F(LevelShippedTableTest, EveryLevelIsSoundFairAndWinnable) {
  ASSERT_EQ(levels->LevelCount(), kLevels);
  for (int n = 1; n <= kLevels; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    const ShootLevel& level = Level(n);
    CheckRecord(level);

    engine_.log.ClearCaptured();
    levels->RefreshLevelData(n);
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{}) << "the level prepares without a complaint";
    const Columns start = levels->CurBricksDic();
    CheckNoEqualNeighbours(start);

    const int smallestDrawn = SmallestDrawnValue(level);
    if (level.type == Missiontype::Position) {
      CheckPositions(levels->MissionData(), start, smallestDrawn);
    } else {
      CheckCounts(level.type, levels->MissionData(), smallestDrawn);
    }

    PlaceBoard(start);
    board->m_BrickNumDic.clear();
    for (int value = 2; value <= 8192; value *= 2) board->m_BrickNumDic[value] = 0;
    EXPECT_FALSE(levels->CheckGameWin(BoardForTheMission(*board))) << "the level is won before the first shot";
  }
}

TEST_F(LevelShippedTableTest, TheFirstLevelIsTheGentleTutorial) {
  ASSERT_EQ(levels->LevelCount(), kLevels);
  const ShootLevel& first = Level(1);
  EXPECT_EQ(first.Speedlevel, 1);
  EXPECT_EQ(SplitPieces(first.Picture).size(), static_cast<size_t>(kLevelColumns)) << "one row";
  // The tutorial's guided shots go into column 2, so the target is there,
  // one merge of a drawn block away.
  ASSERT_EQ(first.type, Missiontype::Position);
  levels->RefreshLevelData(1);
  // The target is twice the block that starts at the top of column 2: an 8 there would have to
  // become 16.
  EXPECT_EQ(levels->MissionData(), (std::map<int, int>{{0, 0}, {1, 0}, {2, 2 * At(levels->CurBricksDic(), 2, 0)}}));
  // The matching block must be one the level can draw, or that single merge could not be made.
  EXPECT_GT(first.WeightOf(At(levels->CurBricksDic(), 2, 0)), 0);
  for (int n = 2; n <= kLevels; ++n) EXPECT_LT(first.Reward, Level(n).Reward) << "level " << n;
}

TEST_F(LevelShippedTableTest, TheCurveRisesAcrossThePages) {
  ASSERT_EQ(levels->LevelCount(), kLevels);
  // The level check measured where a level must be slower than the one
  // before it to be a breather rather than a wall, so the speed may drop
  // from one level to the next, but never across pages or from the start.
  EXPECT_EQ(Level(1).Speedlevel, 1);
  EXPECT_EQ(Level(kLevels).Speedlevel, 4);
  double previousSpeed = 0;

  double previousReward = 0;
  double previousReach = 0;
  for (int page = 0; page < kLevels / kPageSize; ++page) {
    SCOPED_TRACE("page " + std::to_string(page + 1));
    std::map<Missiontype, int> kinds;
    double reward = 0;
    double reach = 0;
    double speed = 0;
    int bestRewardOfPage = 0;
    for (int n = page * kPageSize + 1; n <= (page + 1) * kPageSize; ++n) {
      const ShootLevel& level = Level(n);
      ++kinds[level.type];
      reward += level.Reward;
      speed += level.Speedlevel;
      if (n < (page + 1) * kPageSize) bestRewardOfPage = std::max(bestRewardOfPage, level.Reward);
      levels->RefreshLevelData(n);
      reach += std::log2(LargestTarget(level, levels->MissionData()));
      if (n >= page * kPageSize + 3) {
        const bool threeAlike = Level(n - 1).type == level.type && Level(n - 2).type == level.type;
        EXPECT_FALSE(threeAlike) << "three levels of one kind end at level " << n;
      }
    }
    EXPECT_EQ(kinds.size(), 3u) << "every page mixes the three mission kinds";
    EXPECT_GT(reward / kPageSize, previousReward) << "a later page pays more";
    EXPECT_GT(reach / kPageSize, previousReach) << "a later page asks for larger values";
    EXPECT_GT(Level((page + 1) * kPageSize).Reward, bestRewardOfPage) << "the page's last level pays the most";
    EXPECT_GT(speed / kPageSize, previousSpeed) << "a later page is faster";
    previousSpeed = speed / kPageSize;
    previousReward = reward / kPageSize;
    previousReach = reach / kPageSize;
  }
}

}  // namespace
}  // namespace level_test
