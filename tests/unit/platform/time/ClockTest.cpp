/*
 * Exercises calendar arithmetic, a wall clock that can be pinned to a moment, and a seeded random
 * generator. A pin given a game clock adds the game time elapsed since the pin was made; without
 * one it stands still, and after Unpin the system time is read again. The tests move game time by
 * advancing the game clock by hand, 60 steps to the second, so apart from the unpinned case no
 * result depends on when they run.
 */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <optional>
#include <set>
#include <string>

#include "platform/time/Clock.h"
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
  // 28 February to 1 March is two days in 2024, a leap year, but one in 2023. The year 2000 is
  // divisible by 400 and keeps its leap day, hence 366 days. When the first date is the later one,
  // the count is negative.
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

// Compares the fields from year down to second, so a match is exact to the second.
bool Same(const DateTime& a, const DateTime& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour && a.minute == b.minute &&
         a.second == b.second;
}

void Steps(Clock& clock, int64_t steps) {
  for (int64_t i = 0; i < steps; ++i) clock.Advance();
}

TEST(WallClockTest, EpochSecondsReadTheMomentAsUtc) {
  EXPECT_EQ(WallClock::EpochSeconds({1970, 1, 1}), 0);
  EXPECT_EQ(WallClock::EpochSeconds({2026, 12, 31}), 1798675200);
  EXPECT_EQ(WallClock::EpochSeconds({2023, 12, 31, 23, 59, 59}), 1704067199);
}

// After 59 steps, 59/60 s have passed and the reading is still :30; the 60th step makes it :31.
// Another 89 * 60 steps bring the total to 90 s, and 23:59:30 plus 90 s is 00:01:00 on the next
// day.
TEST(WallClockTest, APinOnTheGameClockAdvancesWithGameTimeNotRealTime) {
  Clock game;
  WallClock clock;
  clock.Pin(WallClock::EpochSeconds({2026, 6, 15, 23, 59, 30}), &game);
  EXPECT_TRUE(clock.pinned());
  EXPECT_TRUE(Same(clock.NowUtc(), {2026, 6, 15, 23, 59, 30}));
  Steps(game, 59);
  EXPECT_TRUE(Same(clock.NowUtc(), {2026, 6, 15, 23, 59, 30})) << "whole seconds: 59 steps are not yet one";
  Steps(game, 1);
  EXPECT_TRUE(Same(clock.NowUtc(), {2026, 6, 15, 23, 59, 31}));
  Steps(game, 89 * 60);
  EXPECT_NEAR(game.time(), 90.0, 1e-9);
  EXPECT_EQ(clock.NowEpochSeconds(), WallClock::EpochSeconds({2026, 6, 15, 23, 59, 30}) + 90);
  EXPECT_TRUE(Same(clock.Now(), {2026, 6, 16, 0, 1, 0})) << "90 s of game time pass midnight";
  EXPECT_TRUE(Same(clock.NowUtc(), {2026, 6, 16, 0, 1, 0}));
}

TEST(WallClockTest, APinCountsFromTheGameTimeItWasMadeAt) {
  Clock game;
  // Ten seconds of game time pass before the pin. If the pin counted from the game clock's zero,
  // the first reading would already be ten seconds too late.
  Steps(game, 600);
  WallClock clock;
  clock.Pin(WallClock::EpochSeconds({2024, 2, 28, 23, 59, 59}), &game);
  EXPECT_TRUE(Same(clock.Now(), {2024, 2, 28, 23, 59, 59}));
  Steps(game, 60);
  EXPECT_TRUE(Same(clock.Now(), {2024, 2, 29, 0, 0, 0})) << "a leap day";
  // Pinned again without a game clock, it stands still.
  clock.Pin(WallClock::EpochSeconds({2024, 2, 28, 23, 59, 59}));
  Steps(game, 6000);
  EXPECT_TRUE(Same(clock.Now(), {2024, 2, 28, 23, 59, 59}));
}

// The machine's zone for one test, put back afterwards.
class ZoneGuard {
 public:
  explicit ZoneGuard(const char* zone) {
    // The old value is copied because the pointer from getenv may not survive the setenv below.
    if (const char* was = getenv("TZ")) was_ = was;
    setenv("TZ", zone, 1);
    // Makes the C library take up the changed TZ for its local time conversions.
    tzset();
  }
  ~ZoneGuard() {
    // An empty optional means TZ was not set at all, which differs from being set to an empty
    // string, so it is removed again.
    if (was_) setenv("TZ", was_->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> was_;
};

TEST(WallClockTest, APinnedClockIgnoresTheMachinesZone) {
  Clock game;
  // In these POSIX strings the sign is reversed: JST-9 is nine hours ahead of UTC. The list covers
  // zero, positive and negative offsets, daylight saving rules and an offset that is not a whole
  // hour.
  for (const char* zone : {"UTC0", "JST-9", "PST8PDT,M3.2.0,M11.1.0", "NPT-5:45"}) {
    SCOPED_TRACE(zone);
    ZoneGuard guard(zone);
    WallClock clock;
    clock.Pin(WallClock::EpochSeconds({2026, 6, 15, 23, 30, 0}), &game);
    EXPECT_TRUE(Same(clock.Now(), {2026, 6, 15, 23, 30, 0})) << "local time is the pinned moment";
    EXPECT_TRUE(Same(clock.NowUtc(), {2026, 6, 15, 23, 30, 0})) << "and so is UTC: offset 0";
  }
}

TEST(WallClockTest, UnpinnedItReadsTheRealClock) {
  Clock game;
  WallClock clock;
  // Pinned to 1970 first, so a pin that survived Unpin would miss the real time by decades, far
  // beyond the 5 s allowed between the two readings.
  clock.Pin(0, &game);
  clock.Unpin();
  EXPECT_FALSE(clock.pinned());
  const int64_t real =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  EXPECT_NEAR(static_cast<double>(clock.NowEpochSeconds()), static_cast<double>(real), 5.0);
}

TEST(RandomTest, StaysInRangeAndRepeatsFromItsSeed) {
  Random a(42);
  Random b(42);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int draw = a.Range(-2, 3);
    ASSERT_GE(draw, -2);
    ASSERT_LT(draw, 3);
    // Both generators must draw equally often, or their sequences would shift against each other.
    ASSERT_EQ(draw, b.Range(-2, 3));
    seen.insert(draw);
  }
  // The upper bound is excluded for integers: -2 to 3 yields -2, -1, 0, 1 and 2.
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
  // Each expected value is the number noted beside it modulo 100, as in 1791095845 % 100 = 45. The
  // draws build on one another, so their order matters.
  EXPECT_EQ(r.Range(0, 100), 45);  // 1791095845
  EXPECT_EQ(r.Range(0, 100), 39);  // 4282876139
  EXPECT_EQ(r.Range(0, 100), 24);  // 3093770124
}

}  // namespace
}  // namespace qv
