#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The number rules of the analytics lines, apart from the singleton that
// sends them so that they can be checked on their own.
namespace analytics {

// A half-open range of reported numbers, printed "lower_upper".
struct Bucket {
  int64_t lower = 0;
  int64_t upper = 0;
};
std::string ToText(const Bucket& bucket);

// The score bucket: widths of 1000 up to 4999, 5000 up to 49999, 10000 above,
// both bounds offset by 10000000.
Bucket ScoreBucket(int score);

// The play-time bucket of `elapsedSeconds` in steps of `widthSeconds`, both
// bounds offset by 10000; fractions are cut toward zero.
Bucket PlayTimeBucket(double elapsedSeconds, int widthSeconds);

// The coins left after unlocking level mode, to the hundred below, offset by
// 10000 (lower) and 10100 (upper).
Bucket GoldBucket(int goldNum);

// The login days that are reported: 1, 3, 7, 14, 30, 60, 90 and 120.
bool IsReportedLoginDay(int day);

// A daily ad counter line: prefix, day + 1000, middle, times + 10000.
std::string DailyCounterLine(std::string_view prefix, int day, std::string_view middle, int times);

}  // namespace analytics
