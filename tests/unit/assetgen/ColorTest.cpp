// Colour texts from recipes and the compositing maths every picture goes through.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "assetgen/Color.h"

namespace qv::assetgen {
namespace {

// Checks how colour texts are read and how colours are layered, mixed and turned into bytes, with
// expected values worked out by hand. The compositing tests premultiply a colour with a coverage,
// lay it over another and convert back, so they compare ordinary straight-alpha colours. The
// shared comparison allows 1e-4 per channel, well below one byte step of 1/255.
void ExpectNear(Rgba actual, Rgba expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-4f);
  EXPECT_NEAR(actual.g, expected.g, 1e-4f);
  EXPECT_NEAR(actual.b, expected.b, 1e-4f);
  EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

TEST(ParseColor, ReadsEveryRecipeForm) {
  const struct {
    const char* text;
    Rgba expected;
  } cases[] = {
      {"#ff8000", {1, 128 / 255.0f, 0, 1}},
      {"#FF8000", {1, 128 / 255.0f, 0, 1}},
      {"#f80", {1, 136 / 255.0f, 0, 1}},
      {"#00ff0080", {0, 1, 0, 128 / 255.0f}},
      {"#000000", {0, 0, 0, 1}},
  };
  // A short form doubles each digit: the 8 in #f80 becomes 88, which is 136. A text without alpha
  // is opaque.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto color = ParseColor(c.text);
    ASSERT_TRUE(color.has_value());
    ExpectNear(*color, c.expected);
  }
}

TEST(ParseColor, RejectsMalformedTexts) {
  // Only 3, 6 or 8 hex digits after the # pass; 5, 7 and 10 digits, a blank and a missing # do
  // not.
  for (const char* text : {"", "#", "ff8000", "#ff800", "#ff80000", "#gg0000", "#ff 000", "red", "#ff8000ff00"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ParseColor(text).has_value());
  }
}

TEST(Compositing, OverMatchesStraightAlphaBlending) {
  const Premultiplied under = Premultiply({0, 0, 1, 1}, 1);
  ExpectNear(Unpremultiply(Over(Premultiply({1, 0, 0, 1}, 1), under)), {1, 0, 0, 1});
  ExpectNear(Unpremultiply(Over(Premultiply({1, 0, 0, 0}, 1), under)), {0, 0, 1, 1});
  // Half-covered red over blue is an even mix, still opaque.
  ExpectNear(Unpremultiply(Over(Premultiply({1, 0, 0, 1}, 0.5f), under)), {0.5f, 0, 0.5f, 1});
  // Two half layers over nothing leave a quarter uncovered.
  const Premultiplied half = Premultiply({1, 1, 1, 0.5f}, 1);
  // Alpha is 0.5 + 0.5 * 0.5 = 0.75. The premultiplied white is also 0.75, and dividing by alpha
  // brings it back to 1.
  ExpectNear(Unpremultiply(Over(half, half)), {1, 1, 1, 0.75f});
}

// Alpha 0 cannot be divided by, so this case has to give zeros rather than NaN.
TEST(Compositing, TransparentPixelsUnpremultiplyToNothing) { ExpectNear(Unpremultiply({}), {0, 0, 0, 0}); }

TEST(Gradient, MixHitsItsEndsAndClamps) {
  const Rgba top{1, 0.5f, 0, 1};
  const Rgba bottom{0, 0.5f, 1, 0};
  ExpectNear(Mix(top, bottom, 0), top);
  ExpectNear(Mix(top, bottom, 1), bottom);
  // A quarter of the way: red is 1 - 0.25 = 0.75, and alpha is mixed like the colours.
  ExpectNear(Mix(top, bottom, 0.25f), {0.75f, 0.5f, 0.25f, 0.75f});
  ExpectNear(Mix(top, bottom, -3), top);
  ExpectNear(Mix(top, bottom, 7), bottom);
}

TEST(Gradient, ToByteRoundsAndClamps) {
  EXPECT_EQ(ToByte(0), 0);
  EXPECT_EQ(ToByte(1), 255);
  // The product with 255 can land just under 128 in float, where cutting off instead of rounding
  // would give 127.
  EXPECT_EQ(ToByte(128 / 255.0f), 128);
  EXPECT_EQ(ToByte(-0.5f), 0);
  EXPECT_EQ(ToByte(1.5f), 255);
}

}  // namespace
}  // namespace qv::assetgen
