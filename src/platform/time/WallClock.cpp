#include "platform/time/WallClock.h"

#include <chrono>
#include <ctime>

#include "platform/time/Clock.h"
#include "platform/time/StepPlan.h"

namespace qv {
namespace {

// Whole seconds of game time are counted in steps.
constexpr int64_t kStepsPerSecond = kStepTicksPerSecond / kTicksPerStep;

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

void WallClock::Pin(int64_t epochSeconds, const Clock* gameTime) {
  pinned_ = epochSeconds;
  gameTime_ = gameTime;
  pinnedAtStep_ = gameTime ? gameTime->frameCount() : 0;
}

int WallClock::DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

int64_t WallClock::NowEpochSeconds() const {
  if (pinned_ && gameTime_) {
    // Whole seconds of game time, counted in steps so that no rounding of
    // the step's length can make a second early or late.
    return *pinned_ + (gameTime_->frameCount() - pinnedAtStep_) / kStepsPerSecond;
  }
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
