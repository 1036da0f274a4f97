/*
 * Checks the plans that ClearPlans makes from a board of columns: which bricks sink, in what
 * order, after what delay, and how long to wait for them. Both kinds of plan list each column from
 * the bottom up. The bonus clear staggers its rows, while the continue cut drops everything at
 * once.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/ClearPlan.h"

namespace {

// The first value of a column is its top brick, index 0. No cell has doublings pending or its flag
// set.
MergeBoard BoardOf(std::vector<std::vector<int>> columns) {
  MergeBoard board;
  for (size_t c = 0; c < columns.size(); ++c) {
    for (const int value : columns[c]) board[c].push_back({value, 0, false});
  }
  return board;
}

std::vector<CellPos> Positions(const ClearPlan& plan) {
  std::vector<CellPos> positions;
  for (const SinkOrder& sink : plan.m_Sinks) positions.push_back(sink.m_Pos);
  return positions;
}

TEST(ClearPlanTest, TheBonusClearSinksEveryNumberedBrickLowerRowsLaterAndKeepsTheBonus) {
  // Twelve numbered bricks and the bonus brick at the top of column 2.
  const MergeBoard board = BoardOf({{2, 4, 8, 16}, {32, 64, 128, 256}, {-1}, {2, 4, 8, 16}, {}});
  const ClearPlan plan = ClearPlans::BonusClear(board);
  ASSERT_EQ(plan.m_Sinks.size(), 12u);
  for (const SinkOrder& sink : plan.m_Sinks) {
    SCOPED_TRACE(testing::Message() << "column " << sink.m_Pos.m_Array << " index " << sink.m_Pos.m_Index);
    EXPECT_NE(sink.m_Pos.m_Array, 2) << "the bonus brick stays";
    EXPECT_FLOAT_EQ(sink.m_Delay, 0.1f * static_cast<float>(sink.m_Pos.m_Index));
  }
  // Each column bottom up, so the positions above stay valid as bricks leave.
  EXPECT_EQ(Positions(plan)[0], (CellPos{0, 3}));
  // Column 0 has four bricks, so its positions run from index 3 to index 0 before the next column
  // starts.
  EXPECT_EQ(Positions(plan)[3], (CellPos{0, 0}));
  // The lowest row starts 0.3 s late and sinks for 0.5 s.
  EXPECT_FLOAT_EQ(plan.m_Wait, 0.8f);
}

TEST(ClearPlanTest, TheBonusClearWaitsAtLeastHalfASecond) {
  struct Case {
    const char* name;
    std::vector<std::vector<int>> columns;
    float wait;
  };
  // The wait is 0.5 s for the sink plus 0.1 s per index of the lowest numbered brick. The seventh
  // row has index 6, which gives 0.6 + 0.5 = 1.1. Bonus bricks do not sink, so their rows add
  // nothing.
  const Case cases[] = {
      {"only the bonus brick", {{-1}}, 0.5f},
      {"a numbered brick at the top", {{4}, {-1}}, 0.5f},
      {"a bonus brick low in a column counts no row", {{-1, -1, -1, -1, -1, -1}, {2}}, 0.5f},
      {"the seventh row", {{2, 4, 8, 16, 32, 64, 128}, {-1}}, 1.1f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FLOAT_EQ(ClearPlans::BonusClear(BoardOf(c.columns)).m_Wait, c.wait);
  }
}

TEST(ClearPlanTest, TheContinueKeepsTheTopThreeOfEveryColumn) {
  const MergeBoard board = BoardOf({{2, 4, 8, 16, 32, 64, 128, 256}, {2, 4, 8}, {2, 4, 8, 16}, {}, {2}});
  const ClearPlan plan = ClearPlans::ContinueCut(board);
  // Indices 0 to 2 stay. The column of eight loses 7 down to 3, the column of four only index 3,
  // and the shorter ones lose nothing.
  EXPECT_EQ(Positions(plan), (std::vector<CellPos>{{0, 7}, {0, 6}, {0, 5}, {0, 4}, {0, 3}, {2, 3}}));
  for (const SinkOrder& sink : plan.m_Sinks) EXPECT_EQ(sink.m_Delay, 0) << "all sink at once";
}

}  // namespace
