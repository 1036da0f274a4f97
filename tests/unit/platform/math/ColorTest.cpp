/*
 * Runs one table of colour texts through the parser and compares the channels, or expects no
 * colour at all.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/math/Color.h"

namespace qv {
namespace {

TEST(ColorTest, ParsesHtmlColours) {
  struct Case {
    std::string text;
    std::optional<Color> expected;
  };
  // Short forms double each digit, so #F80 is FF, 88, 00, or 1, 136/255, 0. Alpha is 1 unless
  // given. Names ignore case but must match whole, and digits need the leading #.
  const Case cases[] = {
      {"#37486C", Color{55 / 255.f, 72 / 255.f, 108 / 255.f, 1}},
      {"#37486c80", Color{55 / 255.f, 72 / 255.f, 108 / 255.f, 128 / 255.f}},
      {"#F80", Color{1, 136 / 255.f, 0, 1}},
      {"#F808", Color{1, 136 / 255.f, 0, 136 / 255.f}},
      {"red", Color{1, 0, 0, 1}},
      {"Grey", Color{128 / 255.f, 128 / 255.f, 128 / 255.f, 1}},
      {"#12345", std::nullopt},
      {"#GG0000", std::nullopt},
      {"37486C", std::nullopt},
      {"", std::nullopt},
      {"#", std::nullopt},
      {"reddish", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto parsed = Color::ParseHtml(c.text);
    // Stops on a mismatch, so the channels below are read only when both sides have a colour.
    ASSERT_EQ(parsed.has_value(), c.expected.has_value());
    if (!parsed) continue;
    EXPECT_FLOAT_EQ(parsed->r, c.expected->r);
    EXPECT_FLOAT_EQ(parsed->g, c.expected->g);
    EXPECT_FLOAT_EQ(parsed->b, c.expected->b);
    EXPECT_FLOAT_EQ(parsed->a, c.expected->a);
  }
}

}  // namespace
}  // namespace qv
