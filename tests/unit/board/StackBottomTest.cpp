/*
 * Checks the stack's arithmetic with plain numbers and no scene: Bottom gives the height where a
 * column ends, and Judge turns container height, tallest column and level clock into two separate
 * flags. Rows are 118 units high, and a line counts as reached on exact contact.
 */
#include <gtest/gtest.h>

#include "board/StackBottom.h"

namespace {

TEST(StackBottomTest, TheTallestColumnAgainstTheDangerAndGameOverLines) {
  struct Case {
    const char* name;
    float containerY;
    int tallest;
    float gameTime;
    bool danger;
    bool gameOver;
  };
  // Six rows from -66 end at -66 - 708 = -774, which is game over; from -65.99 they end at
  // -773.99, which is not.
  const Case cases[] = {
      {"six rows at -60 end at -768: warning only", -60, 6, 0, true, false},
      {"a seventh row crosses the line", -60, 7, 0, true, true},
      {"six units further down reach the line exactly", -66, 6, 0, true, true},
      {"a hair above the line is not over", -65.99f, 6, 0, true, false},
      {"five rows at -60 end on the danger line", -60, 5, 0, true, false},
      {"just above the danger line", -59, 5, 0, false, false},
      {"an empty board at the top", 0, 0, 0, false, false},
      {"the level clock run out on an empty board", 0, 0, -0.0067f, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const StackBottom::Verdict verdict = StackBottom::Judge(c.containerY, c.tallest, c.gameTime);
    EXPECT_EQ(verdict.m_Danger, c.danger);
    EXPECT_EQ(verdict.m_GameOver, c.gameOver);
  }
}

TEST(StackBottomTest, TheBottomIsTheContainerLessARowPerBrick) {
  EXPECT_FLOAT_EQ(StackBottom::Bottom(-60, 6), -768);
  EXPECT_FLOAT_EQ(StackBottom::Bottom(12.5f, 1), -105.5f);
}

}  // namespace
