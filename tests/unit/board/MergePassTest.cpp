/*
 * Runs MergePass on boards of plain numbers and checks the boards, scores and push-backs that come
 * out. Check changes the board it is given, so calls on the same board follow each other: one pass
 * marks what absorbs and what moves, and the next removes the moved bricks and applies the
 * doublings. The table plays whole shots to their end, while the later tests look at single passes
 * and at values too large for an int.
 */
#include "board/MergePass.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

using Outcome = MergePassResult::Outcome;
using Values = std::array<std::vector<int>, kMergeColumns>;

// Index 0 of each column is its top brick. The cells start with no doublings pending and no flag
// set.
MergeBoard BoardOf(const Values& values) {
  MergeBoard board;
  for (int column = 0; column < kMergeColumns; ++column) {
    for (int value : values[column]) board[column].push_back({value, 0, false});
  }
  return board;
}

// Keeps only the numbers, so that a settled board can be compared with a literal.
Values ValuesOf(const MergeBoard& board) {
  Values values;
  for (int column = 0; column < kMergeColumns; ++column) {
    for (const MergeCell& cell : board[column]) values[column].push_back(cell.m_Number);
  }
  return values;
}

// Runs passes as the board does after a shot, until it takes aim again or a
// bonus clear starts; adds up what the settles scored and pushed back.
struct Played {
  // The board at the end, in the form the table uses.
  Values m_Values;
  int m_Score = 0;
  float m_PushBack = 0;
  // The outcome that stopped the loop, or the last one seen if the limit was reached.
  Outcome m_Last = Outcome::Merges;
};

// The board is taken by value, as each Check alters it and the caller's copy should stay as it
// was.
Played PlayOut(MergeBoard board, int lastSelect) {
  const MergePass pass;  // maximum 8192, maximum score 20000, combine value 6
  Played played;
  // The limit keeps a board that never comes to rest from hanging the test. Such a board would
  // show up through its last outcome.
  for (int passes = 0; passes < 20; ++passes) {
    const MergePassResult result = pass.Check(board, lastSelect);
    played.m_Score += result.m_Settle.m_ScoreAdded;
    played.m_PushBack += result.m_Settle.m_PushBack;
    played.m_Last = result.m_Outcome;
    // Merges and Settled both call for another pass over the same board.
    if (result.m_Outcome == Outcome::NothingToMerge || result.m_Outcome == Outcome::Bonus) break;
  }
  played.m_Values = ValuesOf(board);
  return played;
}

// One shot played to its end. The same pair of bricks can settle in different columns, so
// lastSelect is as much an input as the board.
struct BoardCase {
  const char* name;
  Values board;    // after the shot has landed
  int lastSelect;  // column of the last shot
  Values settled;
  int score;
  float pushBack;  // with combine value 6: 6 per doubling step of each made value
  Outcome last;
};

// Each made value scores itself and pushes back 6 times its power of two. In the first row the two
// 4s make 8 = 2^3, and the two 8s then make 16 = 2^4, so the score is 24 and the push-back 6 * 7 =
// 42. Above the maximum the score is a flat 20000, while the push-back still follows the power:
// 16384 = 2^14 gives 84.
const std::vector<BoardCase> kBoardCases = {
    {"a 4 shot under [8, 4]: 8 below, then 16 on top", {{{}, {}, {8, 4, 4}, {}, {}}}, 2,
     {{{}, {}, {16}, {}, {}}}, 8 + 16, 6 * (3 + 4), Outcome::NothingToMerge},
    {"three in a row: the middle absorbs both, times 4", {{{}, {4}, {4}, {4}, {}}}, 2,
     {{{}, {}, {16}, {}, {}}}, 16, 6 * 4, Outcome::NothingToMerge},
    {"pair after a shot into column 4: the right one absorbs", {{{}, {4}, {4}, {}, {}}}, 4,
     {{{}, {}, {8}, {}, {}}}, 8, 6 * 3, Outcome::NothingToMerge},
    {"pair after a shot into the right one's column: the right one", {{{}, {4}, {4}, {}, {}}}, 2,
     {{{}, {}, {8}, {}, {}}}, 8, 6 * 3, Outcome::NothingToMerge},
    {"pair after a shot into column 1: the left one absorbs", {{{}, {4}, {4}, {}, {}}}, 1,
     {{{}, {8}, {}, {}, {}}}, 8, 6 * 3, Outcome::NothingToMerge},
    {"pair after a shot into column 0: the left one absorbs", {{{}, {4}, {4}, {}, {}}}, 0,
     {{{}, {8}, {}, {}, {}}}, 8, 6 * 3, Outcome::NothingToMerge},
    {"line of four, shot in column 3: column 2 gets 2 + 1 doublings", {{{4}, {4}, {4}, {4}, {}}}, 3,
     {{{}, {}, {32}, {}, {}}}, 32, 6 * 5, Outcome::NothingToMerge},
    {"two 8192 merge: 20000 points, then the bonus brick", {{{8192, 8192}, {}, {}, {}, {}}}, 0,
     {{{-1}, {}, {}, {}, {}}}, 20000, 6 * 14, Outcome::Bonus},
    {"bonus bricks side by side never merge", {{{-1}, {-1}, {}, {}, {}}}, 0,
     {{{-1}, {-1}, {}, {}, {}}}, 0, 0, Outcome::NothingToMerge},
    {"a gap closes and the brick that slid up merges next", {{{}, {4, 8}, {4}, {}, {}}}, 2,
     {{{}, {}, {16}, {}, {}}}, 8 + 16, 6 * (3 + 4), Outcome::NothingToMerge},
    // Rings: each other brick of the ring is counted once by the chain walk.
    {"2 x 2 ring: the top left absorbs 2 + 3 doublings", {{{}, {4, 4}, {4, 4}, {}, {}}}, 2,
     {{{}, {128}, {}, {}, {}}}, 128, 6 * 7, Outcome::NothingToMerge},
    {"2 x 3 ring: the right middle absorbs 3 + 5 doublings", {{{}, {4, 4, 4}, {4, 4, 4}, {}, {}}}, 2,
     {{{}, {}, {1024}, {}, {}}}, 1024, 6 * 10, Outcome::NothingToMerge},
};

TEST(MergePassBoards, PlayOutToTheSpecifiedBoard) {
  for (const BoardCase& row : kBoardCases) {
    SCOPED_TRACE(row.name);
    const Played played = PlayOut(BoardOf(row.board), row.lastSelect);
    EXPECT_EQ(played.m_Values, row.settled);
    EXPECT_EQ(played.m_Score, row.score);
    EXPECT_FLOAT_EQ(played.m_PushBack, row.pushBack);
    EXPECT_EQ(played.m_Last, row.last);
  }
}

// What the manager acts on: the swell and move of the first pass, the removal
// and floating score of the settle that follows.
TEST(MergePassSteps, VerticalPairAbsorbsUpwardThenSettlesInPlace) {
  MergeBoard board = BoardOf({{{}, {}, {8, 4, 4}, {}, {}}});
  const MergePass pass;

  const MergePassResult merge = pass.Check(board, 2);
  ASSERT_EQ(merge.m_Outcome, Outcome::Merges);
  // The 8 at index 0 has no equal neighbour yet, so only the two 4s are listed.
  EXPECT_EQ(merge.m_ChangeList, (std::vector<CellPos>{{2, 1}, {2, 2}}));
  ASSERT_EQ(merge.m_Absorbs.size(), 1u);
  EXPECT_EQ(merge.m_Absorbs[0].m_Pos, (CellPos{2, 1}));
  // The absorbing brick still shows 4 here. Its doubling is only counted and is applied by the
  // next pass.
  EXPECT_EQ(merge.m_Absorbs[0].m_Number, 4);
  EXPECT_EQ(merge.m_Absorbs[0].m_Count, 1);
  ASSERT_EQ(merge.m_Moves.size(), 1u);
  EXPECT_EQ(merge.m_Moves[0].m_Pos, (CellPos{2, 2}));
  EXPECT_EQ(merge.m_Moves[0].m_Dir, MergeDir::Up);
  EXPECT_EQ(merge.m_Num, 8);

  // The same board goes in again, because the settle works on the counts and flags the first pass
  // left in it.
  const MergePassResult settle = pass.Check(board, 2);
  ASSERT_EQ(settle.m_Outcome, Outcome::Settled);
  // Positions of removed bricks are those from before the removal, so index 2 is valid although
  // the column has only two bricks afterwards.
  EXPECT_EQ(settle.m_Settle.m_Removed, (std::vector<CellPos>{{2, 2}}));
  ASSERT_EQ(settle.m_Settle.m_Grown.size(), 1u);
  EXPECT_EQ(settle.m_Settle.m_Grown[0].m_Pos, (CellPos{2, 1}));
  EXPECT_EQ(settle.m_Settle.m_Grown[0].m_Number, 8);
  EXPECT_EQ(settle.m_Settle.m_Grown[0].m_ScoreShown, 8);
  EXPECT_EQ(settle.m_Settle.m_ColumnChanged, (std::array<bool, kMergeColumns>{false, false, true, false, false}));
  EXPECT_TRUE(settle.m_ChangeList.empty()) << "a settle that removed bricks ends the pass";
}

TEST(MergePassSteps, ChainWalkRaisesTheAbsorbingCount) {
  MergeBoard board = BoardOf({{{4}, {4}, {4}, {4}, {}}});
  const MergePassResult merge = MergePass().Check(board, 3);
  ASSERT_EQ(merge.m_Absorbs.size(), 1u);
  EXPECT_EQ(merge.m_Absorbs[0].m_Pos, (CellPos{2, 0}));
  // The brick has only two equal neighbours, but the one at the far end of the line counts as
  // well: 4 with three doublings gives 32.
  EXPECT_EQ(merge.m_Absorbs[0].m_Count, 3);
  ASSERT_EQ(merge.m_Moves.size(), 3u);
  EXPECT_EQ(merge.m_Moves[0].m_Dir, MergeDir::Right);
  EXPECT_EQ(merge.m_Moves[1].m_Dir, MergeDir::Right);
  EXPECT_EQ(merge.m_Moves[2].m_Dir, MergeDir::Left);
}

struct SaturationCase {
  const char* name;
  int count;  // doublings left by the previous pass
  int value;  // after the settle
};

// An 8192 brick with the doublings a large chain can give it.
TEST(MergePassSaturation, ValuesPast2To31HoldAtTheTopAndScoreTheMaximum) {
  // 8192 is 2^13, so 17 doublings reach 2^30, the largest power of two an int can hold, and 18
  // would need 2^31.
  const std::vector<SaturationCase> cases = {
      {"2^30 still fits", 17, 1 << 30},
      {"2^31 saturates", 18, INT_MAX},
      {"far past 2^31 saturates", 40, INT_MAX},
  };
  for (const SaturationCase& row : cases) {
    SCOPED_TRACE(row.name);
    MergeBoard board;
    // The board as it stands between a merge and its settle, built by hand: doublings pending on
    // the 8192 and a second cell with its flag set.
    board[0] = {{8192, row.count, false}, {2, 0, true}};
    const MergePass pass;

    const MergePassResult settle = pass.Check(board, 0);
    ASSERT_EQ(settle.m_Settle.m_Grown.size(), 1u);
    const GrownCell& grown = settle.m_Settle.m_Grown[0];
    EXPECT_EQ(grown.m_Number, row.value);
    EXPECT_TRUE(grown.m_AboveMax);
    EXPECT_EQ(settle.m_Settle.m_ScoreAdded, 20000);
    // A lower bound that fits all rows: 2^30 alone gives 6 * 30 = 180, which is more than 174.
    EXPECT_GT(settle.m_Settle.m_PushBack, 6.0f * 29);

    // The settle leaves the large value in place, and only the following pass turns it into the
    // bonus brick -1.
    const MergePassResult bonus = pass.Check(board, 0);
    EXPECT_EQ(bonus.m_Outcome, Outcome::Bonus);
    EXPECT_EQ(bonus.m_Bonus, (std::vector<CellPos>{{0, 0}}));
    EXPECT_EQ(board[0][0].m_Number, -1);
  }
}

TEST(MergePassSaturation, SaturatedValueIsAboveEvenAnUnreachableMaximum) {
  MergeBoard board;
  board[0] = {{8192, 30, false}};
  // With the maximum at INT_MAX, a saturated value equals it and is not greater. The brick must
  // still count as above the maximum and score the full 20000.
  const MergePass pass({INT_MAX, 20000, 6});
  const MergePassResult settle = pass.Check(board, 0);
  ASSERT_EQ(settle.m_Settle.m_Grown.size(), 1u);
  EXPECT_TRUE(settle.m_Settle.m_Grown[0].m_AboveMax);
  EXPECT_EQ(settle.m_Settle.m_ScoreAdded, 20000);
}

}  // namespace
