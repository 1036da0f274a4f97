/*
 * Packs dates into decimal digits, so later dates are larger numbers, and checks them again when
 * unpacking.
 */
#include "data/DateInteger.h"

#include <cstdint>

// 7 March 2024 becomes 20240307.
int ToDateInteger(const qv::DateTime& date) { return date.year * 10000 + date.month * 100 + date.day; }

std::optional<qv::DateTime> FromDateInteger(int date) {
  if (date <= 0) return std::nullopt;
  qv::DateTime result;
  result.year = date / 10000;
  // 20240307 / 100 is 202403, whose remainder by 100 is month 3.
  result.month = date / 100 % 100;
  result.day = date % 100;
  if (result.year < 1 || result.month < 1 || result.month > 12) return std::nullopt;
  // The month is checked first, as DaysInMonth needs a real one.
  if (result.day < 1 || result.day > qv::WallClock::DaysInMonth(result.year, result.month)) return std::nullopt;
  return result;
}

std::optional<int> CalendarDaysBetween(int from, int to) {
  const auto a = FromDateInteger(from);
  const auto b = FromDateInteger(to);
  if (!a || !b) return std::nullopt;
  // Both are midnights, so the seconds are whole days.
  return static_cast<int>(qv::WallClock::SecondsBetween(*a, *b) / 86400);
}
