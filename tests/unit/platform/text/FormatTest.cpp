/*
 * Checks how Format fills numbered placeholders with integers, floating-point numbers and text,
 * and how whole numbers are grouped by thousands. The table passes a single argument per pattern,
 * so a placeholder that names another index or carries a format its argument can't take must come
 * back unchanged. In the N0 rows, halves round away from zero: 1234.5 gives 1,235 and -0.5 gives
 * -1.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/text/Format.h"

namespace qv {
namespace {

TEST(FormatTest, FillsPlainAndGroupedPlaceholders) {
  struct Case {
    std::string pattern;
    FormatArg arg;
    std::string expected;
  };
  const Case cases[] = {
      {"{0}", int64_t{42}, "42"},
      {"+{0}", int64_t{7}, "+7"},
      {"{0:N0}", int64_t{0}, "0"},
      {"{0:N0}", int64_t{999}, "999"},
      {"{0:N0}", int64_t{1000}, "1,000"},
      {"{0:N0}", int64_t{999999}, "999,999"},
      {"{0:N0}", int64_t{1234567}, "1,234,567"},
      {"{0:N0}", int64_t{-1234}, "-1,234"},
      {"{0:N0}", 1234.5, "1,235"},
      {"{0:N0}", -0.5, "-1"},
      {"Coins: {0:N0}!", int64_t{25000}, "Coins: 25,000!"},
      {"{0}", std::string_view("NEON"), "NEON"},
      {"{{0}} {0}", int64_t{3}, "{0} 3"},
      {"{1}", int64_t{3}, "{1}"},
      {"{0:X4}", int64_t{3}, "{0:X4}"},
      {"{0:N0}", std::string_view("text"), "{0:N0}"},
      {"{0", int64_t{3}, "{0"},
      {"{}", int64_t{3}, "{}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    EXPECT_EQ(Format(c.pattern, {c.arg}), c.expected);
  }
}

TEST(FormatTest, GroupsTheWholeRangeOfNumbers) {
  // The minimum has no positive counterpart in int64_t, so grouping can't simply negate the number
  // first.
  EXPECT_EQ(GroupThousands(std::numeric_limits<int64_t>::min()), "-9,223,372,036,854,775,808");
  EXPECT_EQ(GroupThousands(std::numeric_limits<int64_t>::max()), "9,223,372,036,854,775,807");
  // The index picks the argument, not the order of appearance.
  EXPECT_EQ(Format("{1} of {0:N0}", {int64_t{12000}, std::string_view("3")}), "3 of 12,000");
}

}  // namespace
}  // namespace qv
