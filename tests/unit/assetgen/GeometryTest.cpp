// Signed distances decide which pixels a shape covers and how soft its edge is.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "assetgen/Geometry.h"
#include "assetgen/Raster.h"

namespace qv::assetgen {
namespace {

float Area(const Mask& mask) { return std::accumulate(mask.alpha.begin(), mask.alpha.end(), 0.0f); }

TEST(Shapes, RoundedRectDistanceIsExactOnSidesAndCorners) {
  const Shape rect(RoundedRect{{10, 10, 50, 30}, 8});
  EXPECT_FLOAT_EQ(rect.Distance({30, 20}), -10);  // centre: 10 from top and bottom
  EXPECT_FLOAT_EQ(rect.Distance({30, 5}), 5);     // above the top edge
  EXPECT_FLOAT_EQ(rect.Distance({55, 20}), 5);    // right of the right edge
  // The box corner lies outside the rounded corner by (sqrt 2 - 1) * radius.
  EXPECT_NEAR(rect.Distance({10, 10}), (std::numbers::sqrt2_v<float> - 1) * 8, 1e-4f);
  // A radius too large for the box is limited to half its short side.
  EXPECT_NEAR(Shape(RoundedRect{{0, 0, 40, 20}, 99}).Distance({20, 10}), -10, 1e-4f);
}

TEST(Shapes, StarNotchesAreOutside) {
  const Shape star(MakeStar({50, 50}, 40, 15, 5, 0));
  EXPECT_LT(star.Distance({50, 50}), 0);
  EXPECT_LT(star.Distance({50, 14}), 0);  // just inside the top point
  EXPECT_GT(star.Distance({50, 8}), 0);   // beyond the top point
  // Between two points, past the inner radius, is outside the star.
  EXPECT_GT(star.Distance({50 + 25 * std::sin(0.628f), 50 - 25 * std::cos(0.628f)}), 0);
}

// A point `radius` from (50, 50) at `degrees` clockwise from straight up.
Vec2 AtAngle(float radius, float degrees) {
  const float angle = (degrees - 90) * std::numbers::pi_v<float> / 180;
  return {50 + radius * std::cos(angle), 50 + radius * std::sin(angle)};
}

TEST(Shapes, ArcCoversOnlyItsBandBetweenItsAngles) {
  const Shape arc(MakeArc({50, 50}, 40, 10, 30, 300));  // an open ring, gap at the top left
  struct Case {
    const char* where;
    Vec2 point;
    bool inside;
  };
  for (const Case& c : {Case{"mid band at the start", AtAngle(35, 32), true},
                        Case{"mid band at 180", AtAngle(35, 180), true},
                        Case{"mid band at the end", AtAngle(35, 298), true},
                        Case{"in the gap", AtAngle(35, 340), false},
                        Case{"straight up, in the gap", AtAngle(35, 0), false},
                        Case{"the centre", {50, 50}, false},
                        Case{"inside the band", AtAngle(27, 180), false},
                        Case{"outside the radius", AtAngle(43, 180), false}}) {
    SCOPED_TRACE(c.where);
    EXPECT_EQ(arc.Distance(c.point) < 0, c.inside);
  }
  // The band is as wide as asked, whatever the angles.
  EXPECT_NEAR(arc.Distance(AtAngle(35, 120)), -5, 0.2f);
}

TEST(Shapes, HeartHasTwoLobesANotchAndAPointDown) {
  const Shape heart(MakeHeart({50, 50}, 32));
  EXPECT_LT(heart.Distance({50, 55}), 0);       // the middle
  EXPECT_LT(heart.Distance({34, 36}), 0);       // the left lobe
  EXPECT_LT(heart.Distance({66, 36}), 0);       // the right lobe
  EXPECT_GT(heart.Distance({50, 30}), 0);       // above the notch between the lobes
  EXPECT_LT(heart.Distance({50, 78}), 0);       // near the point
  EXPECT_GT(heart.Distance({50, 86}), 0);       // below the point
  EXPECT_NEAR(heart.Bounds().right - heart.Bounds().left, 64, 0.5f);
}

TEST(Shapes, StrokeKeepsOnlyTheBandInsideTheEdge) {
  const Shape ring(Circle{{50, 50}, 20}, 4);
  EXPECT_GT(ring.Distance({50, 50}), 0);  // the middle is empty
  EXPECT_LT(ring.Distance({68, 50}), 0);  // 2 inside the edge
  EXPECT_GT(ring.Distance({71, 50}), 0);  // outside the circle
  EXPECT_GT(ring.Distance({64, 50}), 0);  // deeper than the stroke
}

TEST(Shapes, GrowMovesTheEdgeAndTheBounds) {
  const Shape grown(Circle{{0, 0}, 10}, 0, 3);
  EXPECT_FLOAT_EQ(grown.Distance({13, 0}), 0);
  EXPECT_FLOAT_EQ(grown.Bounds().right, 13);
}

TEST(Shapes, ScatterStrewsItsPiecesInsideTheBoxWithinTheirSizes) {
  const Box box{10, 20, 110, 70};
  for (const int points : {0, 4}) {
    SCOPED_TRACE(points == 0 ? "dots" : "stars");
    const Scatter scatter = MakeScatter(box, 40, 2, 5, points, 0.4f, 9);
    ASSERT_EQ(scatter.spots.size(), 40u);
    EXPECT_EQ(scatter.stars.size(), points == 0 ? 0u : 40u);
    float smallest = 99, largest = 0;
    for (const Circle& spot : scatter.spots) {
      EXPECT_GE(spot.centre.x, box.left);
      EXPECT_LE(spot.centre.x, box.right);
      EXPECT_GE(spot.centre.y, box.top);
      EXPECT_LE(spot.centre.y, box.bottom);
      smallest = std::min(smallest, spot.radius);
      largest = std::max(largest, spot.radius);
    }
    EXPECT_GE(smallest, 2);
    EXPECT_LE(largest, 5);
    EXPECT_LT(smallest + 1, largest);  // sizes vary, not all the same
    const Shape shape(scatter);
    // Every piece is inside the shape, a point far from all of them is not.
    for (const Circle& spot : scatter.spots) EXPECT_LT(shape.Distance(spot.centre), 0);
    EXPECT_GT(shape.Distance({200, 200}), 0);
    const Box bounds = shape.Bounds();
    EXPECT_GE(bounds.left, box.left - 5);
    EXPECT_LE(bounds.right, box.right + 5);
  }
  // A star's notch is outside even where its spot would cover it.
  const Scatter one = MakeScatter(box, 1, 10, 10, 4, 0.2f, 3);
  const Vec2 centre = one.spots[0].centre;
  EXPECT_GT(Shape(one).Distance({centre.x + 6, centre.y + 6}), 0);
  // The same seed strews the same way, another seed elsewhere.
  auto fourth = [&](std::uint32_t seed) { return MakeScatter(box, 5, 2, 5, 0, 0.4f, seed).spots[3].centre.x; };
  EXPECT_FLOAT_EQ(fourth(9), fourth(9));
  EXPECT_NE(fourth(9), fourth(10));
}

TEST(Raster, AntialiasedCoverageMatchesTheTrueArea) {
  // Edge pixels get partial coverage, so the summed mask is the shape's area.
  const Mask circle = Rasterize(Shape(Circle{{32.3f, 31.7f}, 20}), 64, 64);
  EXPECT_NEAR(Area(circle), std::numbers::pi_v<float> * 400, 4.0f);
  const Mask rect = Rasterize(Shape(RoundedRect{{4.5f, 4.5f, 40.5f, 20.5f}, 0}), 64, 64);
  EXPECT_NEAR(Area(rect), 36 * 16, 1.5f);  // corner pixels are counted at half, not a quarter
  EXPECT_FLOAT_EQ(rect.At(4, 10), 0.5f);  // half of the edge pixel is covered
}

TEST(Raster, BlurKeepsTheInkAndSpreadsIt) {
  const Mask dot = Rasterize(Shape(RoundedRect{{28, 28, 36, 36}, 0}), 64, 64);
  const Mask soft = Blurred(dot, 6);
  EXPECT_NEAR(Area(soft), Area(dot), 0.01f);
  EXPECT_LT(soft.At(32, 32), 1.0f);
  EXPECT_GT(soft.At(32, 24), 0.0f);
}

TEST(Raster, InkBoundsAreTightAndHalfOpen) {
  Mask mask(10, 8);
  mask(2, 3) = 0.2f;
  mask(6, 5) = 1.0f;
  const InkBox box = InkBounds(mask, 0.0f);
  EXPECT_EQ(box.left, 2);
  EXPECT_EQ(box.top, 3);
  EXPECT_EQ(box.right, 7);
  EXPECT_EQ(box.bottom, 6);
  EXPECT_TRUE(InkBounds(Mask(4, 4), 0.0f).Empty());
}

}  // namespace
}  // namespace qv::assetgen
