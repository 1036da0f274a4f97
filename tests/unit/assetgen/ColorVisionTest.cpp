// The colour measures the legibility checks rest on, against published values.
#include <gtest/gtest.h>

#include <string>

#include "assetgen/ColorVision.h"

namespace qv::assetgen {
namespace {

// Checks the chain from sRGB through linear light to Lab, the contrast and distance figures built
// on it, and the simulation of two kinds of colour blindness. Known colours are compared with
// fixed figures, while the simulation is tested by properties: greys stay as they are, one
// direction of colour is lost, and red and green move together. Simulation works on linear values,
// so a colour is made linear first and turned into Lab last.
Rgba Grey(int level) {
  const float v = static_cast<float>(level) / 255.0f;
  return {v, v, v, 1};
}

Lab LabOf(Rgba color) { return ToLab(ToLinear(color)); }

TEST(ColorVision, SrgbCurveMatchesItsDefinitionAndRoundTrips) {
  EXPECT_DOUBLE_EQ(SrgbToLinear(0), 0);
  EXPECT_DOUBLE_EQ(SrgbToLinear(1), 1);
  EXPECT_NEAR(SrgbToLinear(128 / 255.0), 0.2158605, 1e-6);
  EXPECT_NEAR(SrgbToLinear(0.02), 0.02 / 12.92, 1e-9);  // the straight segment near black
  // 0.003 and 0.04 lie on the straight segment, which ends near 0.04045, and 0.2 and up on the
  // power curve, so both branches are inverted.
  for (double v : {0.0, 0.003, 0.04, 0.2, 0.5, 0.9, 1.0}) {
    SCOPED_TRACE(v);
    EXPECT_NEAR(LinearToSrgb(SrgbToLinear(v)), v, 1e-9);
  }
}

TEST(ColorVision, ContrastRatioMatchesTheWebGuidelinesFigures) {
  const struct {
    const char* name;
    Rgba first, second;
    double expected;
  } cases[] = {
      {"black on white", Grey(0), Grey(255), 21.0},
      {"white on black, the order does not matter", Grey(255), Grey(0), 21.0},
      {"a colour on itself", {0.8f, 0.3f, 0.1f, 1}, {0.8f, 0.3f, 0.1f, 1}, 1.0},
      // The greys either side of the 4.5 : 1 line on white.
      {"#767676 on white", Grey(0x76), Grey(255), 4.5422},
      {"#777777 on white", Grey(0x77), Grey(255), 4.4781},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The ratio is (lighter + 0.05) / (darker + 0.05) in luminance: white on black gives 1.05 /
    // 0.05 = 21.
    EXPECT_NEAR(ContrastRatio(c.first, c.second), c.expected, 1e-3);
  }
}

TEST(ColorVision, LabOfThePrimariesAndWhite) {
  const struct {
    const char* name;
    Rgba color;
    Lab expected;
  } cases[] = {
      {"white", Grey(255), {100, 0, 0}},
      {"black", Grey(0), {0, 0, 0}},
      {"red", {1, 0, 0, 1}, {53.2408, 80.0925, 67.2032}},
      {"green", {0, 1, 0, 1}, {87.7347, -86.1827, 83.1793}},
      {"blue", {0, 0, 1, 1}, {32.2970, 79.1875, -107.8602}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Lab lab = LabOf(c.color);
    EXPECT_NEAR(lab.l, c.expected.l, 1e-3);
    EXPECT_NEAR(lab.a, c.expected.a, 1e-3);
    EXPECT_NEAR(lab.b, c.expected.b, 1e-3);
  }
}

TEST(ColorVision, DeltaEIsTheDistanceInLab) {
  EXPECT_NEAR(DeltaE76(LabOf(Grey(0)), LabOf(Grey(255))), 100.0, 1e-3);
  EXPECT_NEAR(DeltaE76(LabOf({1, 0, 0, 1}), LabOf({0, 1, 0, 1})), 170.5652, 1e-3);
  // The differences are 3, 4 and 0, so the distance is the square root of 9 + 16, which is 5.
  EXPECT_NEAR(DeltaE76({50, 10, -10}, {53, 14, -10}), 5.0, 1e-12);
  EXPECT_DOUBLE_EQ(DeltaE76({50, 10, -10}, {50, 10, -10}), 0.0);
}

TEST(ColorVision, DichromatsKeepGreysAndSeeAPlane) {
  for (Vision vision : {Vision::Deuteranopia, Vision::Protanopia}) {
    SCOPED_TRACE(std::string(VisionName(vision)));
    for (double v : {0.0, 0.18, 0.5, 1.0}) {
      const LinearRgb seen = Simulate({v, v, v}, vision);
      EXPECT_NEAR(seen.r, v, 1e-5);
      EXPECT_NEAR(seen.g, v, 1e-5);
      EXPECT_NEAR(seen.b, v, 1e-5);
    }
    // The images of the three primaries are linearly dependent: one direction
    // of colour is lost. (Kept small so none of them is clipped.)
    constexpr double kStep = 0.25;
    const LinearRgb base{0.5, 0.5, 0.5};
    const LinearRgb baseSeen = Simulate(base, vision);
    auto seen = [&](double dr, double dg, double db) {
      const LinearRgb s = Simulate({base.r + dr, base.g + dg, base.b + db}, vision);
      // Taking away the image of the grey base leaves only the effect of the step, which is what
      // the determinant needs.
      return LinearRgb{s.r - baseSeen.r, s.g - baseSeen.g, s.b - baseSeen.b};
    };
    const LinearRgb r = seen(kStep, 0, 0), g = seen(0, kStep, 0), b = seen(0, 0, kStep);
    // The determinant is the volume spanned by the three images. It is zero when they lie in one
    // plane, so one of them can be mixed from the other two.
    const double determinant = r.r * (g.g * b.b - g.b * b.g) - g.r * (r.g * b.b - r.b * b.g) +
                               b.r * (r.g * g.b - r.b * g.g);
    // The volume grows with the cube of the step, so the tolerance is scaled the same way.
    EXPECT_NEAR(determinant, 0.0, 1e-6 * kStep * kStep * kStep);
  }
}

TEST(ColorVision, RedAndGreenCollapseForDichromatsWhileBlueAndYellowStayApart) {
  const Rgba red{0.8f, 0.2f, 0.1f, 1}, green{0.35f, 0.6f, 0.1f, 1};
  const Rgba blue{0.1f, 0.3f, 0.9f, 1}, yellow{0.95f, 0.85f, 0.2f, 1};
  auto distance = [](Rgba first, Rgba second, Vision vision) {
    return DeltaE76(ToLab(Simulate(ToLinear(first), vision)), ToLab(Simulate(ToLinear(second), vision)));
  };
  const double normal = distance(red, green, Vision::Normal);
  // The pair must start far apart, or halving the distance below would show little.
  EXPECT_GT(normal, 60);
  for (Vision vision : {Vision::Deuteranopia, Vision::Protanopia}) {
    SCOPED_TRACE(std::string(VisionName(vision)));
    // The limit is relative: a normal distance of 80, say, would have to fall below 40.
    EXPECT_LT(distance(red, green, vision), normal / 2);
    EXPECT_GT(distance(blue, yellow, vision), 60);
  }
  // A protanope sees pure red much darker than it is; a deuteranope does not.
  const Rgba pureRed{1, 0, 0, 1};
  const double redLightness = LabOf(pureRed).l;
  // Pure red has a lightness of about 53.2, so the protanope's has to fall below 43.2 and the
  // deuteranope's stay above it.
  EXPECT_LT(ToLab(Simulate(ToLinear(pureRed), Vision::Protanopia)).l, redLightness - 10);
  EXPECT_GT(ToLab(Simulate(ToLinear(pureRed), Vision::Deuteranopia)).l, redLightness - 10);
}

}  // namespace
}  // namespace qv::assetgen
