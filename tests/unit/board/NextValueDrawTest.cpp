/*
 * Tests the random choice of the next brick value: DrawWeightedValue picks from a weighted list
 * under a maximum, and DrawNextValue adds the tutorial rule. A list with nothing to draw yields 2
 * and an error line, so the tests check the error count beside the values to tell a real draw from
 * that fallback. Generators get fixed seeds, which makes the statistical checks repeatable.
 */
#include "board/NextValueDraw.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "support/EngineFixture.h"

namespace {

constexpr int kMax = std::numeric_limits<int>::max();

// The board's draws, with the error lines they write kept for reading back.
class NextValueDrawTest : public qv::test::EngineFixture {
 protected:
  // Counts everything captured since the log was last cleared, so a test that wants a count per
  // case has to clear it between cases.
  int ErrorLineCount() const {
    int count = 0;
    for (const qv::LogLine& line : engine_.log.Captured()) {
      if (line.level == qv::LogLevel::Error) ++count;
    }
    return count;
  }
  bool LoggedNextValueError() const { return engine_.log.Contains("GamePlayManager.NextValue"); }
};

// How often each value comes up in many draws from one seed.
std::map<int, double> Shares(const std::vector<ValuePer>& weights, int maxValue, int draws) {
  // One generator serves the whole run; seeding it inside the loop would repeat a single draw.
  qv::Random random(20261223);
  std::map<int, int> counts;
  for (int i = 0; i < draws; ++i) ++counts[DrawWeightedValue(weights, maxValue, random)];
  std::map<int, double> shares;
  // A value that never came up gets no key here, so callers test with contains before they read a
  // share.
  for (const auto& [value, count] : counts) shares[value] = static_cast<double>(count) / draws;
  return shares;
}

struct DistributionCase {
  std::string name;
  std::vector<ValuePer> weights;
  int maxValue;
  std::map<int, double> expected;  // value → share; values absent must never come up
};

// Undrawable entries must also drop out of the total, or the remaining shares would come out too
// small. With a maximum of 4, the weights 25, 25 and 50 leave a total of 50, so 2 and 4 get half
// each.
TEST_F(NextValueDrawTest, DrawsLandNearTheWeightsAndNeverOnUndrawableEntries) {
  const double sixth = 1.0 / 6.0;
  const std::vector<DistributionCase> cases = {
      {"six equal weights give each value a sixth",
       {{2, 100}, {4, 100}, {8, 100}, {16, 100}, {32, 100}, {64, 100}},
       8192,
       {{2, sixth}, {4, sixth}, {8, sixth}, {16, sixth}, {32, sixth}, {64, sixth}}},
      {"uneven weights", {{2, 60}, {4, 30}, {8, 10}}, 8192, {{2, 0.6}, {4, 0.3}, {8, 0.1}}},
      {"weights of one keep each step of the walk exact",
       {{2, 1}, {4, 1}, {8, 2}},
       8192,
       {{2, 0.25}, {4, 0.25}, {8, 0.5}}},
      {"zero weights are never drawn", {{2, 0}, {4, 50}, {8, 0}, {16, 50}, {32, 0}}, 8192, {{4, 0.5}, {16, 0.5}}},
      {"a negative weight counts as none", {{2, -50}, {4, 50}, {8, 50}}, 8192, {{4, 0.5}, {8, 0.5}}},
      {"values above the board maximum are left out",
       {{4096, 50}, {8192, 50}, {16384, 100}},
       8192,
       {{4096, 0.5}, {8192, 0.5}}},
      {"a lower maximum cuts the list there", {{2, 25}, {4, 25}, {8, 50}}, 4, {{2, 0.5}, {4, 0.5}}},
      {"entries that are no brick value are left out", {{0, 100}, {-1, 100}, {1, 100}, {2, 10}}, 8192, {{2, 1.0}}},
  };
  constexpr int kDraws = 60000;
  for (const DistributionCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::map<int, double> shares = Shares(c.weights, c.maxValue, kDraws);
    // The two loops check opposite directions: this one catches values that should not come up,
    // the next one catches values that are missing or off their share.
    for (const auto& [value, share] : shares) {
      EXPECT_TRUE(c.expected.contains(value)) << "drew " << value;
    }
    for (const auto& [value, share] : c.expected) {
      const double drawn = shares.contains(value) ? shares.at(value) : 0.0;
      // About six standard deviations of the worst share at this many draws.
      EXPECT_NEAR(drawn, share, 0.012) << "value " << value;
    }
  }
  EXPECT_EQ(ErrorLineCount(), 0);
}

TEST_F(NextValueDrawTest, ASeedRepeatsItsDraws) {
  const std::vector<ValuePer> weights = {{2, 40}, {4, 30}, {8, 20}, {16, 10}};
  qv::Random first(7);
  qv::Random second(7);
  std::vector<int> firstDraws;
  std::vector<int> secondDraws;
  // The two generators take turns, so a state shared between them would make the sequences differ.
  for (int i = 0; i < 200; ++i) {
    firstDraws.push_back(DrawWeightedValue(weights, 8192, first));
    secondDraws.push_back(DrawWeightedValue(weights, 8192, second));
  }
  EXPECT_EQ(firstDraws, secondDraws);
}

struct TutorialCase {
  std::string name;
  // In order: whether the tutorial is done, the game mode (0 classic, 1 hard, 2 levels) and the
  // largest value allowed.
  NextValueRules rules;
  bool alwaysTwo;
};

TEST_F(NextValueDrawTest, OnlyClassicAndHardGamesBeforeTheTutorialShootTwos) {
  // The list has no 2 at all, so a 2 can only come from the tutorial rule.
  const std::vector<ValuePer> weights = {{4, 50}, {8, 50}};
  const std::vector<TutorialCase> cases = {
      {"classic before the tutorial", {false, 0, 8192}, true},
      {"hard before the tutorial", {false, 1, 8192}, true},
      {"levels ignore the tutorial", {false, 2, 8192}, false},
      {"classic after the tutorial", {true, 0, 8192}, false},
      {"hard after the tutorial", {true, 1, 8192}, false},
      {"levels after the tutorial", {true, 2, 8192}, false},
  };
  for (const TutorialCase& c : cases) {
    SCOPED_TRACE(c.name);
    qv::Random random(3);
    std::map<int, int> counts;
    for (int i = 0; i < 400; ++i) ++counts[DrawNextValue(weights, c.rules, random)];
    if (c.alwaysTwo) {
      EXPECT_EQ(counts, (std::map<int, int>{{2, 400}}));
      // No chance is spent on a tutorial brick, so later draws stay as seeded.
      qv::Random untouched(3);
      EXPECT_EQ(random.Range(0, 1000000), untouched.Range(0, 1000000));
    } else {
      EXPECT_FALSE(counts.contains(2));
      // Equal weights make 200 of 400 the expected count with a standard deviation of 10, so 150
      // leaves a margin of five deviations.
      EXPECT_GT(counts[4], 150);
      EXPECT_GT(counts[8], 150);
    }
  }
  EXPECT_EQ(ErrorLineCount(), 0);
}

// The tutorial rule has to win before the list is judged: the same empty list logs an error once
// the tutorial is done.
TEST_F(NextValueDrawTest, TheTutorialNeedsNoWeights) {
  qv::Random random(5);
  EXPECT_EQ(DrawNextValue({}, {false, 0, 8192}, random), 2);
  EXPECT_EQ(ErrorLineCount(), 0);
}

struct BrokenListCase {
  std::string name;
  std::vector<ValuePer> weights;
};

// The last case is refused although each weight is valid alone: kMax + kMax does not fit in an
// int.
TEST_F(NextValueDrawTest, AListWithNothingToDrawLogsAnErrorAndGivesTwo) {
  const std::vector<BrokenListCase> cases = {
      {"an empty list", {}},
      {"all weights zero", {{2, 0}, {4, 0}, {8, 0}}},
      {"all weights negative", {{2, -1}, {4, -100}}},
      {"every value above the board maximum", {{16384, 100}, {32768, 100}}},
      {"weights whose total passes the widest draw", {{2, kMax}, {4, kMax}}},
  };
  for (const BrokenListCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, the count of 20 below would include the lines of earlier cases.
    engine_.log.ClearCaptured();
    qv::Random random(11);
    for (int i = 0; i < 20; ++i) {
      // The tutorial counts as done here, so a 2 can only be the fallback and not the tutorial
      // brick.
      EXPECT_EQ(DrawNextValue(c.weights, {true, 0, 8192}, random), 2);
    }
    EXPECT_TRUE(LoggedNextValueError());
    EXPECT_EQ(ErrorLineCount(), 20);  // one line per failed draw
  }
}

TEST_F(NextValueDrawTest, OneHugeWeightStillDraws) {
  // The largest total the draw can take: no overflow, no fallback.
  qv::Random random(13);
  // A single weight of kMax gives a total of exactly kMax, the last one accepted before the
  // refused pair in the test above.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(DrawWeightedValue({{{16, kMax}}}, 8192, random), 16);
  EXPECT_EQ(ErrorLineCount(), 0);
}

}  // namespace
