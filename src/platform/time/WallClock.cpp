#include "platform/time/WallClock.h"

#include <chrono>
#include <ctime>

namespace qv {
namespace {

DateTime FromTm(const std::tm& tm) {
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int y, int m, int d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

}  // namespace

int64_t WallClock::NowEpochSeconds() const {
  if (pinned_) return *pinned_;
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

DateTime WallClock::Now() const {
  const std::time_t t = static_cast<std::time_t>(NowEpochSeconds());
  std::tm tm{};
  // A pinned clock reads the same everywhere: it is taken as UTC.
  if (pinned_) {
    gmtime_r(&t, &tm);
  } else {
    localtime_r(&t, &tm);
  }
  return FromTm(tm);
}

DateTime WallClock::NowUtc() const {
  const std::time_t t = static_cast<std::time_t>(NowEpochSeconds());
  std::tm tm{};
  gmtime_r(&t, &tm);
  return FromTm(tm);
}

int64_t WallClock::SecondsBetween(const DateTime& a, const DateTime& b) {
  auto seconds = [](const DateTime& d) {
    return DaysFromCivil(d.year, d.month, d.day) * 86400 + d.hour * 3600 + d.minute * 60 + d.second;
  };
  return seconds(b) - seconds(a);
}

}  // namespace qv
