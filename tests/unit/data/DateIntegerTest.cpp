/*
 * Checks the conversion between integers such as 20240310 and calendar dates, in both directions,
 * and the signed day count between two such integers, which is empty when either end is no real
 * day.
 */
#include "data/DateInteger.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

TEST(DateIntegerTest, OnlyRealCalendarDaysAreDates) {
  struct Case {
    int date;
    bool valid;
  };
  // A century year is a leap year only when 400 divides it, so 20000229 passes and 19000229 does
  // not.
  const std::vector<Case> cases = {{20240310, true}, {20240229, true},  {20230229, false}, {20000229, true},
                                   {19000229, false}, {20241301, false}, {20240100, false}, {20240431, false},
                                   {0, false},        {-20240310, false}, {20241231, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    const auto date = FromDateInteger(c.date);
    ASSERT_EQ(date.has_value(), c.valid);
    if (date) {
      EXPECT_EQ(ToDateInteger(*date), c.date);
    }
  }
}

TEST(DateIntegerTest, CountsCalendarDaysNotIntegerDifferences) {
  struct Case {
    int from;
    int to;
    std::optional<int> days;
  };
  // Subtracting the integers would give 70 for 20240131 to 20240201, where one day has passed.
  const std::vector<Case> cases = {
      {20240310, 20240310, 0},  {20240131, 20240201, 1},  {20231231, 20240101, 1},
      {20240228, 20240301, 2},  {20230228, 20230301, 1},  {20240101, 20250101, 366},
      {20240305, 20240301, -4}, {0, 20240301, std::nullopt}, {20240301, 20240230, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    EXPECT_EQ(CalendarDaysBetween(c.from, c.to), c.days);
  }
}

}  // namespace
