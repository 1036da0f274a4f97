#pragma once

#include <cstdint>
#include <optional>

namespace qv {

class Clock;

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
//
// A pinned clock reads the same on every machine: the pinned moment is taken
// as UTC and as local time alike (a zone offset of 0), so Now() and NowUtc()
// agree. Pinned with a game clock, it advances with that clock's time (whole
// seconds of game time since the pin), not with real time; without one it
// stands still.
class WallClock {
 public:
  int64_t NowEpochSeconds() const;
  DateTime Now() const;
  DateTime NowUtc() const;
  void Pin(int64_t epochSeconds, const Clock* gameTime = nullptr);
  void Unpin() { pinned_.reset(); gameTime_ = nullptr; }
  bool pinned() const { return pinned_.has_value(); }

  // Whole seconds from a to b (negative when b is earlier).
  static int64_t SecondsBetween(const DateTime& a, const DateTime& b);
  // The days of a month (1..12) in a year of the Gregorian calendar.
  static int DaysInMonth(int year, int month);
  // The epoch seconds of a moment read as UTC.
  static int64_t EpochSeconds(const DateTime& utc) { return SecondsBetween(DateTime{}, utc); }

 private:
  std::optional<int64_t> pinned_;
  const Clock* gameTime_ = nullptr;  // the game clock a pin advances with
  int64_t pinnedAtStep_ = 0;         // its step count when pinned
};

}  // namespace qv
