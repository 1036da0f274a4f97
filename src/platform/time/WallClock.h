#pragma once

#include <cstdint>
#include <optional>

namespace qv {

// A calendar date and time of day in the device's local time.
struct DateTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// The real clock: local time as epoch seconds and as a calendar date. Tests
// and scripted runs pin it to a fixed moment so that dates are repeatable.
class WallClock {
 public:
  int64_t NowEpochSeconds() const;
  DateTime Now() const;
  DateTime NowUtc() const;
  void Pin(int64_t epochSeconds) { pinned_ = epochSeconds; }
  void Unpin() { pinned_.reset(); }

  // Whole seconds from a to b (negative when b is earlier).
  static int64_t SecondsBetween(const DateTime& a, const DateTime& b);

 private:
  std::optional<int64_t> pinned_;
};

}  // namespace qv
