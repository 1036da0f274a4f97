/*
 * Turns raw scores, times, coins and days into the bucket bounds and offset numbers that GAEvent
 * puts in its lines. The functions are pure: they keep no state and can be called in any order.
 */
#include "ads/AnalyticsText.h"

#include <cmath>

namespace analytics {

std::string ToText(const Bucket& bucket) {
  return std::to_string(bucket.lower) + "_" + std::to_string(bucket.upper);
}

Bucket ScoreBucket(int score) {
  constexpr int64_t kOffset = 10000000;
  // 4999 gives width 1000 and k 4, so 10004000 to 10005000; 5000 gives width 5000 and k 1, so
  // 10005000 to 10010000.
  const int64_t width = score <= 4999 ? 1000 : score <= 49999 ? 5000 : 10000;
  const int64_t k = score / width;
  return {kOffset + width * k, kOffset + width * (k + 1)};
}

Bucket PlayTimeBucket(double elapsedSeconds, int widthSeconds) {
  constexpr int64_t kOffset = 10000;
  const double steps = elapsedSeconds / widthSeconds;
  // 12 seconds in steps of 5 are 2.4 steps, cut to 2 and 3: 10010 to 10015.
  const auto lower = static_cast<int64_t>(std::trunc(steps));
  const auto upper = static_cast<int64_t>(std::trunc(steps + 1));
  return {lower * widthSeconds + kOffset, upper * widthSeconds + kOffset};
}

Bucket GoldBucket(int goldNum) {
  const int64_t hundreds = static_cast<int64_t>(goldNum / 100) * 100;
  return {hundreds + 10000, hundreds + 10100};
}

bool IsReportedLoginDay(int day) {
  switch (day) {
    case 1:
    case 3:
    case 7:
    case 14:
    case 30:
    case 60:
    case 90:
    case 120:
      return true;
    default:
      return false;
  }
}

std::string DailyCounterLine(std::string_view prefix, int day, std::string_view middle, int times) {
  std::string line(prefix);
  // Widened before the addition, so a large day cannot overflow int.
  line += std::to_string(static_cast<int64_t>(day) + 1000);
  line += middle;
  line += std::to_string(static_cast<int64_t>(times) + 10000);
  return line;
}

}  // namespace analytics
