#pragma once

#include <optional>

#include "platform/time/WallClock.h"

// A calendar date stored as one integer, year * 10000 + month * 100 + day;
// 0 means no date.
int ToDateInteger(const qv::DateTime& date);
// The date an integer names; nothing for 0 or for a day that does not exist.
std::optional<qv::DateTime> FromDateInteger(int date);
// Whole calendar days from one date integer to another (negative when the
// second is earlier); nothing when either names no date.
std::optional<int> CalendarDaysBetween(int from, int to);
