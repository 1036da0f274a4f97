#include <gtest/gtest.h>

#include <set>

#include "platform/time/Random.h"
#include "platform/time/WallClock.h"

namespace qv {
namespace {

TEST(WallClockTest, CountsSecondsAcrossMonthsYearsAndLeapDays) {
  struct Case {
    DateTime from;
    DateTime to;
    int64_t seconds;
  };
  const Case cases[] = {
      {{2026, 1, 31}, {2026, 2, 1}, 86400},
      {{2026, 12, 31, 23, 59, 59}, {2027, 1, 1}, 1},
      {{2024, 2, 28}, {2024, 3, 1}, 2 * 86400},
      {{2023, 2, 28}, {2023, 3, 1}, 86400},
      {{2026, 3, 1}, {2026, 2, 1}, -28 * 86400},
      {{2000, 1, 1}, {2001, 1, 1}, 366 * 86400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from.year << "-" << c.from.month << "-" << c.from.day);
    EXPECT_EQ(WallClock::SecondsBetween(c.from, c.to), c.seconds);
  }
}

TEST(WallClockTest, APinnedClockReadsTheSameMomentEverywhere) {
  WallClock clock;
  clock.Pin(1798675200);  // 2026-12-31 00:00:00 UTC
  const DateTime now = clock.Now();
  EXPECT_EQ(now.year, 2026);
  EXPECT_EQ(now.month, 12);
  EXPECT_EQ(now.day, 31);
  EXPECT_EQ(clock.NowEpochSeconds(), 1798675200);
}

TEST(RandomTest, StaysInRangeAndRepeatsFromItsSeed) {
  Random a(42);
  Random b(42);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int draw = a.Range(-2, 3);
    ASSERT_GE(draw, -2);
    ASSERT_LT(draw, 3);
    ASSERT_EQ(draw, b.Range(-2, 3));
    seen.insert(draw);
  }
  EXPECT_EQ(seen.size(), 5u) << "every value of the range comes up";
  EXPECT_EQ(a.Range(7, 7), 7) << "an empty range gives its start";
  EXPECT_EQ(a.Range(7, 3), 7);
  for (int i = 0; i < 1000; ++i) {
    const float f = a.Range(0.5f, 1.5f);
    ASSERT_GE(f, 0.5f);
    ASSERT_LE(f, 1.5f);
  }
}

TEST(RandomTest, TheFirstDrawsOfASeedAreFixed) {
  // A seed deals the same game on every machine and standard library: the
  // generator's sequence is fixed by the language, and so is our draw.
  Random r(1);
  EXPECT_EQ(r.Range(0, 100), 45);  // 1791095845
  EXPECT_EQ(r.Range(0, 100), 39);  // 4282876139
  EXPECT_EQ(r.Range(0, 100), 24);  // 3093770124
}

}  // namespace
}  // namespace qv
