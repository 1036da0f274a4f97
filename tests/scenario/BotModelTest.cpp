// The strong bot looks ahead on the merge pass's model of the board: a shot
// played on the model must end where the same shot ends in the real game.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/BotBoard.h"
#include "board/GamePlayManager.h"
#include "board/Next.h"
#include "data/SnapshotText.h"
#include "scenario/BoardGameFixture.h"

namespace {

// Plays a shot twice, first on a BotBoard and then in the booted game, and compares columns, score
// and merge counters. Both sides start from the same case: its columns go into the store as text
// and into the model as cells. The model has to be filled after Boot, which supplies the scoring
// values and counters, and before Shoot, which changes them.
class BotModelTest : public qv::test::BoardGameFixture {};

struct ShotCase {
  const char* what;
  std::map<int, std::vector<int>> columns;
  int value;
  int column;
};

TEST_F(BotModelTest, AShotOnTheModelEndsAsInTheGame) {
  // In the second case 2 + 2 makes a 4 in column 2, which then stands between the 4s of columns 1
  // and 3.
  const ShotCase cases[] = {
      {"a chain up the column", {{2, {8, 4}}}, 4, 2},
      {"three in a row merge into the middle twice", {{1, {4}}, {2, {2}}, {3, {4}}}, 2, 2},
      {"nothing to merge", {{0, {2}}, {1, {8}}}, 8, 0},
      {"a square of four", {{1, {16, 8}}, {2, {16}}}, 8, 2},
      {"merges on both sides of the shot", {{0, {2, 32}}, {1, {2, 16, 4}}, {2, {32, 4}}, {3, {8}}, {4, {4, 2}}}, 4, 3},
      {"a chain past the top value", {{0, {8192, 4096, 2048}}, {1, {1024}}}, 1024, 1},
  };
  for (const ShotCase& c : cases) {
    SCOPED_TRACE(c.what);
    Boot([&c](qv::PreferenceStore& prefs) {
      int count = 0;
      for (const auto& [column, values] : c.columns) {
        prefs.SetString(std::to_string(column), FormatColumn(values));
        count += static_cast<int>(values.size());
      }
      prefs.SetInt("BRICKCOUNT", count);
    });
    BotBoard model;
    for (const auto& [column, values] : c.columns) {
      for (const int v : values) model.cells[static_cast<size_t>(column)].push_back({v, 0, false});
    }
    // Copied before the shot, so both sides count on from the same numbers.
    model.merged = board_->m_BrickNumDic;
    PlayBotShot(model, c.column, c.value,
                {{board_->m_MaxValue, board_->m_MaxValueScore, board_->m_CombineValue}, board_->m_HitValue, 0});

    board_->m_Next->Init(c.column, c.value);
    Shoot(c.column);
    driver_->Settle();
    // Columns and score are not compared here, as the two sides stop at different points.
    if (model.bonus) {
      EXPECT_EQ(board_->State(), State::Pause) << "the game runs its bonus clear where the model stops";
      continue;
    }
    // Covers columns the case left out too, which must match as empty.
    for (int column = 0; column < 5; ++column) {
      std::vector<int> modelled;
      for (const MergeCell& cell : model.cells[static_cast<size_t>(column)]) modelled.push_back(cell.m_Number);
      EXPECT_EQ(Column(column), modelled) << "column " << column;
    }
    EXPECT_EQ(board_->m_Score, model.score);
    EXPECT_EQ(board_->m_BrickNumDic, model.merged);
  }
}

}  // namespace
