/*
 * Checks which milestone, if any, Due reports for a stage and the largest value on the board. Due
 * returns the new stage without storing it, so the caller must keep it, or the same milestone
 * would be reported again.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "board/MilestoneStage.h"

namespace {

using MilestoneStage::Due;

TEST(MilestoneStageTest, EachMilestoneIsDueAtTheStagesBeforeIt) {
  struct Case {
    int stage;
    int largest;
    int milestone;  // 0: none due
    int newStage;
  };
  // The highest milestone reached wins and skips those below it: from stage 0 a 4096 leads
  // straight to stage 2. Values past 8192 still count as 8192.
  const Case cases[] = {
      {0, 1024, 0, 0},    {0, 2048, 2048, 1}, {1, 2048, 0, 0},    {0, 4096, 4096, 2}, {1, 4096, 4096, 2},
      {2, 4096, 0, 0},    {0, 8192, 8192, 3}, {2, 8192, 8192, 3}, {3, 8192, 0, 0},    {2, 16384, 8192, 3},
      {3, 16384, 0, 0},   {2, 2048, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << ", largest " << c.largest);
    const std::optional<MilestoneStage::Milestone> due = Due(c.stage, c.largest);
    ASSERT_EQ(due.has_value(), c.milestone != 0);
    if (!due) continue;
    EXPECT_EQ(due->m_Value, c.milestone);
    EXPECT_EQ(due->m_NewStage, c.newStage);
  }
}

// A whole game: every milestone opens once, the 8192 too, however long its
// brick stands on the board.
TEST(MilestoneStageTest, AGameSeesEachMilestoneOnce) {
  int stage = MilestoneStage::kNone;
  std::vector<int> opened;
  // Drops such as 2048 to 1024 and repeated values must not open anything again.
  for (const int largest : {512, 2048, 2048, 1024, 4096, 4096, 2048, 8192, 8192, 8192, 4096}) {
    if (const auto due = Due(stage, largest)) {
      opened.push_back(due->m_Value);
      stage = due->m_NewStage;
    }
  }
  EXPECT_EQ(opened, (std::vector<int>{2048, 4096, 8192}));
}

}  // namespace
