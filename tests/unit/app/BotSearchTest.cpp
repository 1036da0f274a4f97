#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "app/BotSearch.h"

namespace {

const BotShotRules kRules{{8192, 20000, 6}, 12, 10};

BotBoard Board(const std::map<int, std::vector<int>>& columns, float downValue = 0) {
  BotBoard board;
  for (const auto& [column, values] : columns) {
    for (const int v : values) board.cells[static_cast<size_t>(column)].push_back({v, 0, false});
  }
  board.downValue = downValue;
  return board;
}

// A mission of bricks on the board, judged as the game's rule would judge it.
BotGoal Bricks(int value, int count) {
  BotGoal goal;
  goal.kind = Missiontype::Existnum;
  goal.data = {{value, count}};
  goal.met = [value, count](const MissionBoard& board) { return board.CountOnBoard(value) >= count; };
  return goal;
}

BotGoal MergesOf(int value, int count) {
  BotGoal goal;
  goal.kind = Missiontype::Mergenum;
  goal.data = {{value, count}};
  goal.met = [value, count](const MissionBoard& board) { return board.MergedCount(value) >= count; };
  return goal;
}

TEST(BotSearchTest, TakesTheShotThatMeetsTheMission) {
  // Only the 4 shot under the lone 4 of column 3 makes an 8.
  const BotBoard board = Board({{0, {2}}, {1, {16}}, {2, {2}}, {3, {4}}, {4, {32}}});
  for (const int depth : {1, 2}) {
    EXPECT_EQ(BotSearch(kRules, Bricks(8, 1), {{2, 0.5}, {4, 0.5}}, depth).BestColumn(board, 4), 3) << depth;
  }
}

TEST(BotSearchTest, LooksASecondShotAheadForAMissionNoSingleShotMeets) {
  // A 16 needs two more 4s beside column 2's 8 (every value drawn is a 4):
  // no single shot makes it, two do.
  const BotBoard board = Board({{0, {2}}, {1, {32}}, {2, {8}}, {3, {64}}, {4, {2}}});
  const BotGoal goal = MergesOf(16, 1);
  for (int c = 0; c < 5; ++c) {
    BotBoard once = board;
    PlayBotShot(once, c, 4, kRules);
    ASSERT_FALSE(goal.met(BotMissionView(once))) << c;
  }
  const BotSearch search(kRules, goal, {{4, 1.0}}, 2);
  BotBoard after = board;
  PlayBotShot(after, search.BestColumn(after, 4), 4, kRules);
  PlayBotShot(after, search.BestColumn(after, 4), 4, kRules);
  EXPECT_TRUE(goal.met(BotMissionView(after)));
}

TEST(BotSearchTest, NeverShootsIntoTheColumnThatEndsTheGame) {
  // Six bricks in column 0 with the stack crept 60 units: a seventh crosses
  // the game-over line, whatever the score it would bring.
  const BotBoard board = Board({{0, {2, 4, 2, 4, 2, 8}}, {1, {2, 4, 2, 4, 2}}, {2, {8, 2, 8, 2, 8}},
                                {3, {4, 8, 4, 8, 4}}, {4, {2, 8, 2, 8, 2}}},
                               60);
  BotBoard lost = board;
  PlayBotShot(lost, 0, 16, kRules);
  ASSERT_TRUE(lost.Lost());
  for (const int depth : {1, 2}) {
    EXPECT_NE(BotSearch(kRules, {}, {{2, 1.0}}, depth).BestColumn(board, 16), 0) << depth;
  }
}

TEST(BotSearchTest, PrefersTheMergeThatPushesTheStackBack) {
  // In classic the 2 belongs under the 2 of column 4: the merge pushes the
  // stack back and leaves the columns short.
  const BotBoard board = Board({{0, {64, 8}}, {1, {16, 32}}, {2, {128}}, {3, {8, 16}}, {4, {32, 2}}}, 200);
  EXPECT_EQ(BotSearch(kRules, {}, {{2, 0.5}, {4, 0.5}}, 2).BestColumn(board, 2), 4);
}

TEST(BotSearchTest, AShotMovesTheModelAsTheBoardDoes) {
  // The shot's push-back and the creep while it is aimed, then the merge's
  // push-back of log2(8) * 6 and its score; the counters see the 8.
  BotBoard board = Board({{1, {4}}}, 100);
  PlayBotShot(board, 1, 4, kRules);
  EXPECT_EQ(board.cells[1].size(), 1u);
  EXPECT_EQ(board.cells[1][0].m_Number, 8);
  EXPECT_FLOAT_EQ(board.downValue, 100 + 10 - 12 - 18);
  EXPECT_EQ(board.score, 8);
  EXPECT_EQ(board.merged[8], 1);
  EXPECT_FALSE(board.Lost());
}

}  // namespace
