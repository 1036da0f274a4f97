// The rules the bot checks at every step must catch a board, a store or a
// reload that breaks them.
#include <gtest/gtest.h>

#include <string>

#include "app/BotChecks.h"
#include "board/Brick.h"
#include "board/GamePlayManager.h"
#include "board/Next.h"
#include "scenario/BoardGameFixture.h"

namespace {

// Feeds the bot's checks with sound and broken data and compares the text they return, where an
// empty string means no problem. BoardProblem looks at the live board, StoredBoardProblem compares
// the store with a snapshot and score, and SameBoardProblem compares two snapshots without a game.
// The tests break one thing at a time and put it back or start from a new copy, so that a message
// can be blamed on one change.
class BotChecksTest : public qv::test::BoardGameFixture {
 protected:
  void BootTwoColumns() {
    Boot([](qv::PreferenceStore& prefs) {
      prefs.SetInt("BRICKCOUNT", 3);
      prefs.SetString("0", "2:16");
      prefs.SetString("3", "64");
      prefs.SetInt("SCORE", 40);
    });
  }
};

TEST_F(BotChecksTest, ABoardOfFiveColumnsAndPowersOfTwoIsSoundAndAnyOtherIsNot) {
  BootTwoColumns();
  EXPECT_EQ(BotChecks::BoardProblem(*board_, true), "");
  // The 16 of "2:16", edited in place and set back to 16 before the column counts are tested.
  Brick& brick = *board_->m_BricksDic[0][1];
  brick.m_Number = -1;
  EXPECT_EQ(BotChecks::BoardProblem(*board_, true), "") << "the bonus brick";
  brick.m_Number = 12;
  EXPECT_EQ(BotChecks::BoardProblem(*board_, false), "column 0 row 1 holds 12");
  // One and two doublings above 8192: two 8192s make the first, three make the second. They are
  // refused just when the second argument says the board is at rest.
  for (const int past : {16384, 32768}) {
    brick.m_Number = past;
    EXPECT_EQ(BotChecks::BoardProblem(*board_, false), "") << past << ": a merge past the top waits for the bonus step";
    EXPECT_EQ(BotChecks::BoardProblem(*board_, true), "column 0 row 1 holds " + std::to_string(past) + " at rest");
  }
  // Lies between the two values accepted above but is no power of two (16384 + 8192), so a check
  // of the range alone would let it pass.
  brick.m_Number = 24576;
  EXPECT_EQ(BotChecks::BoardProblem(*board_, false), "column 0 row 1 holds 24576");
  // Zero needs its own case, since the usual bit test for a power of two, n & (n - 1), gives 0 for
  // it too.
  brick.m_Number = 0;
  EXPECT_EQ(BotChecks::BoardProblem(*board_, false), "column 0 row 1 holds 0");
  brick.m_Number = 16;
  // Indexing a missing key inserts an empty column, which makes six.
  board_->m_BricksDic[5];
  EXPECT_EQ(BotChecks::BoardProblem(*board_, true), "the board has 6 columns, not five (0 to 4)");
  // Column 5 has to go first; with it still there, erasing column 2 would leave five.
  board_->m_BricksDic.erase(5);
  board_->m_BricksDic.erase(2);
  EXPECT_EQ(BotChecks::BoardProblem(*board_, true), "the board has 4 columns, not five (0 to 4)");
}

TEST_F(BotChecksTest, TheSaveOnQuittingKeepsTheBoardAndATamperedStoreIsCaught) {
  BootTwoColumns();
  // A 4 does not merge with the 16 it lands under, so the three stored bricks become four.
  board_->m_Next->Init(0, 4);
  Shoot(0);
  RunUntilAiming();
  // No frame runs between this snapshot and the quit, so the creep saved then can match it
  // exactly.
  const BoardSnapshot board = board_->Snapshot();
  const int score = board_->m_Score;
  qv::PreferenceStore& prefs = driver_->prefs();
  EXPECT_EQ(BotChecks::StoredBoardProblem(prefs, board, score).rfind("stored creep", 0), 0u)
      << "the board settled after the shot is stored; only the creep has moved since";
  driver_->app().loop().Quit();
  EXPECT_EQ(BotChecks::StoredBoardProblem(prefs, board, score), "");
  EXPECT_EQ(BotChecks::NoStoredBoardProblem(prefs), "the game is over but the store still keeps a board of 4 bricks");

  const std::string column = prefs.GetString("3");
  prefs.SetString("3", "64:2");
  EXPECT_EQ(BotChecks::StoredBoardProblem(prefs, board, score), "stored column 3 reads \"64:2\", the board [64]");
  prefs.SetString("3", column);
  EXPECT_EQ(BotChecks::StoredBoardProblem(prefs, board, score + 4), "stored score " + std::to_string(score) +
                                                                        ", the game " + std::to_string(score + 4));
  prefs.SetFloat("DOWNVALUE", board.downValue + 1);
  EXPECT_NE(BotChecks::StoredBoardProblem(prefs, board, score).find("stored creep"), std::string::npos);
}

TEST(BotChecksReloadTest, ARebuiltBoardMustBeTheSavedOne) {
  BoardSnapshot saved;
  saved.columns = {{0, {2, 16}}, {1, {}}, {2, {}}, {3, {64}}, {4, {}}};
  // The messages list the counters by rising value with 0 for a missing one, so 4 is the second
  // number and 8 the third.
  saved.mergeCounters = {{4, 1}, {8, 0}};
  saved.downValue = 12.5f;
  saved.gameTime = 30;
  struct Case {
    const char* what;
    void (*change)(BoardSnapshot&);
    std::string problem;
  };
  const Case cases[] = {
      {"the same", [](BoardSnapshot&) {}, ""},
      {"an empty column left out", [](BoardSnapshot& b) { b.columns.erase(1); }, ""},
      {"a brick lost", [](BoardSnapshot& b) { b.columns[0].pop_back(); },
       "column 0 was [2:16] when saved and is [2] after the reload"},
      {"a counter changed", [](BoardSnapshot& b) { b.mergeCounters[8] = 2; },
       "merge counters were 0:1:0:0:0:0:0:0:0:0:0:0:0 when saved and are 0:1:2:0:0:0:0:0:0:0:0:0:0 after the reload"},
      {"the creep reset", [](BoardSnapshot& b) { b.downValue = 0; },
       "creep and clock were 12.500000, 30.000000 when saved and are 0.000000, 30.000000 after the reload"},
  };
  for (const Case& c : cases) {
    // A copy for each case keeps the changes from adding up.
    BoardSnapshot rebuilt = saved;
    c.change(rebuilt);
    EXPECT_EQ(BotChecks::SameBoardProblem(saved, rebuilt), c.problem) << c.what;
  }
}

}  // namespace
