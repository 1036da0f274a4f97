// The delta debugging that shrinks a failing run of the monkey: a list of
// steps in, the shortest list found that still fails out.
#include "app/ShrinkFailing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace {

std::vector<int> Steps(int count) {
  std::vector<int> steps(static_cast<size_t>(count));
  std::iota(steps.begin(), steps.end(), 0);
  return steps;
}

// Fails, as a replay would, once every needed step has been played in order;
// then tells how many steps that took.
auto FailsAfter(std::vector<int> needed) {
  return [needed](const std::vector<int>& candidate) -> std::optional<size_t> {
    size_t next = 0;
    for (size_t i = 0; i < candidate.size(); ++i) {
      if (next < needed.size() && candidate[i] == needed[next]) ++next;
      if (next == needed.size()) return i + 1;
    }
    return std::nullopt;
  };
}

TEST(ShrinkFailingTest, LeavesExactlyTheStepsTheFailureNeeds) {
  struct Case {
    const char* name;
    int steps;
    std::vector<int> needed;
  };
  const std::vector<Case> cases = {
      {"one step of many", 1000, {637}},
      {"the first step", 200, {0}},
      {"the last step", 200, {199}},
      {"two far apart", 1000, {3, 990}},
      {"three in a row", 500, {250, 251, 252}},
      {"a scattered handful", 2000, {5, 400, 401, 1200, 1999}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int replays = 0;
    const std::vector<int> shortest = ShrinkFailing<int>(Steps(c.steps), FailsAfter(c.needed), 10000, &replays);
    EXPECT_EQ(shortest, c.needed);
    EXPECT_GT(replays, 0);
  }
}

TEST(ShrinkFailingTest, AStepThatAppearsTwiceIsKeptOnce) {
  const std::vector<int> steps = {1, 7, 2, 7, 3, 7};
  EXPECT_EQ(ShrinkFailing<int>(steps, FailsAfter({7}), 100), std::vector<int>{7});
}

TEST(ShrinkFailingTest, StopsAtItsBudgetWithTheShortestFailingListFoundSoFar) {
  const std::vector<int> needed = {5, 400, 401, 1200, 1999};
  const auto fails = FailsAfter(needed);
  int replays = 0;
  const std::vector<int> shortest = ShrinkFailing<int>(Steps(2000), fails, 12, &replays);
  EXPECT_EQ(replays, 12);
  EXPECT_TRUE(fails(shortest)) << "whatever it returns still fails";
  EXPECT_LT(shortest.size(), 2000u);
  EXPECT_TRUE(std::includes(shortest.begin(), shortest.end(), needed.begin(), needed.end()));
}

TEST(ShrinkFailingTest, ACandidateThatFailsEarlierIsCutThere) {
  // Steps after the one that fails are never replayed: a replay that failed
  // at its tenth step tells the shrinking so, and the rest is dropped.
  std::vector<std::string> steps(50, "tap");
  steps[9] = "boom";
  const auto fails = [](const std::vector<std::string>& candidate) -> std::optional<size_t> {
    const auto found = std::find(candidate.begin(), candidate.end(), "boom");
    if (found == candidate.end()) return std::nullopt;
    return static_cast<size_t>(found - candidate.begin()) + 1;
  };
  EXPECT_EQ(ShrinkFailing<std::string>(steps, fails, 100), std::vector<std::string>{"boom"});
}

}  // namespace
