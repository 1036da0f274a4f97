/*
 * Pins the analytics helpers that turn a score, a play time, a coin count or a day into the offset
 * numbers of the event lines. The bucket tests walk tables whose values sit on both sides of a
 * step, and the text tests compare whole strings. Scores are offset by 10000000, times and coins
 * by 10000, days by 1000.
 */
#include "ads/AnalyticsText.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace {

struct BucketCase {
  const char* name;
  int value;
  int64_t lower;
  int64_t upper;
};

TEST(AnalyticsTextTest, ScoreBucketsWidenAt5000And50000) {
  // A lower bound belongs to its own bucket and an upper bound to the next. 123456 lies in the
  // 10000-wide step from 120000 to 130000, which the offset turns into 10120000 and 10130000.
  const BucketCase cases[] = {
      {"zero", 0, 10000000, 10001000},
      {"last of the first thousand", 999, 10000000, 10001000},
      {"second thousand", 1000, 10001000, 10002000},
      {"last 1000-wide", 4999, 10004000, 10005000},
      {"first 5000-wide", 5000, 10005000, 10010000},
      {"last 5000-wide", 49999, 10045000, 10050000},
      {"first 10000-wide", 50000, 10050000, 10060000},
      {"large score", 123456, 10120000, 10130000},
      // The bounds pass the range of a 32-bit integer and must not wrap.
      {"largest score", INT_MAX, 2157480000, 2157490000},
  };
  for (const BucketCase& c : cases) {
    SCOPED_TRACE(c.name);
    const analytics::Bucket bucket = analytics::ScoreBucket(c.value);
    EXPECT_EQ(bucket.lower, c.lower);
    EXPECT_EQ(bucket.upper, c.upper);
  }
}

TEST(AnalyticsTextTest, PlayTimeBucketsCutEachBoundTowardZero) {
  struct Case {
    const char* name;
    double elapsed;
    int width;
    int64_t lower;
    int64_t upper;
  };
  // The width is in seconds. 12.3 s holds two full steps of 5, so the bucket runs from 10010 to
  // 10015.
  const Case cases[] = {
      {"classic, nothing played", 0.0, 5, 10000, 10005},
      {"classic, just under a step", 4.99, 5, 10000, 10005},
      {"classic, exactly one step", 5.0, 5, 10005, 10010},
      {"classic, 12.3 s", 12.3, 5, 10010, 10015},
      {"hard, just under a minute", 59.99, 60, 10000, 10060},
      {"hard, exactly a minute", 60.0, 60, 10060, 10120},
      {"hard, 75 s", 75.0, 60, 10060, 10120},
      {"hard, a long game", 3600.5, 60, 13600, 13660},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const analytics::Bucket bucket = analytics::PlayTimeBucket(c.elapsed, c.width);
    EXPECT_EQ(bucket.lower, c.lower);
    EXPECT_EQ(bucket.upper, c.upper);
  }
}

TEST(AnalyticsTextTest, GoldBucketsRoundDownToTheHundred) {
  const BucketCase cases[] = {
      {"no coins", 0, 10000, 10100},
      {"under a hundred", 99, 10000, 10100},
      {"exactly a hundred", 100, 10100, 10200},
      {"1234", 1234, 11200, 11300},
  };
  for (const BucketCase& c : cases) {
    SCOPED_TRACE(c.name);
    const analytics::Bucket bucket = analytics::GoldBucket(c.value);
    EXPECT_EQ(bucket.lower, c.lower);
    EXPECT_EQ(bucket.upper, c.upper);
  }
}

TEST(AnalyticsTextTest, BucketsPrintAsLowerUnderscoreUpper) {
  EXPECT_EQ(analytics::ToText({10010, 10015}), "10010_10015");
  EXPECT_EQ(analytics::ToText({2157480000, 2157490000}), "2157480000_2157490000");
}

TEST(AnalyticsTextTest, OnlyTheMilestoneLoginDaysAreReported) {
  const std::set<int> reported = {1, 3, 7, 14, 30, 60, 90, 120};
  // The range starts below zero and ends past 120, so days outside the milestones are checked on
  // both ends.
  for (int day = -2; day <= 200; ++day) {
    SCOPED_TRACE(day);
    EXPECT_EQ(analytics::IsReportedLoginDay(day), reported.count(day) == 1);
  }
}

TEST(AnalyticsTextTest, DailyCounterLinesOffsetDayAndTimes) {
  // The two numbers have different offsets: day 25 prints as 1025, count 12 as 10012.
  EXPECT_EQ(analytics::DailyCounterLine("ADS:Day:", 0, ":Pause:", 0), "ADS:Day:1000:Pause:10000");
  EXPECT_EQ(analytics::DailyCounterLine("Video:Day:", 25, ":Continue:", 12), "Video:Day:1025:Continue:10012");
}

}  // namespace
