/*
 * Checks the polygon fan that stands for a partly filled rectangle: centre first, then the middle
 * of the top edge, then the corners passed, then the end of the sweep. ExpectPoints compares size,
 * order and position, so a fan with the right outline but another starting point fails.
 */
#include "platform/render/RadialFill.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// The ASSERT leaves only this helper, but that is enough to keep the loop from indexing past a
// shorter result.
void ExpectPoints(const std::vector<Vec2>& got, const std::vector<Vec2>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(got[i].x, want[i].x, 1e-3);
    EXPECT_NEAR(got[i].y, want[i].y, 1e-3);
  }
}

// A 200 x 100 rectangle centred on (10, 20).
constexpr Rect kRect{-90, -30, 200, 100};

TEST(RadialFillFan, SweepsFromTheTopThroughTheCorners) {
  ExpectPoints(RadialFillFan(kRect, 0.25f, true), {{10, 20}, {10, 70}, {110, 70}, {110, 20}});
  ExpectPoints(RadialFillFan(kRect, 0.25f, false), {{10, 20}, {10, 70}, {-90, 70}, {-90, 20}});
  ExpectPoints(RadialFillFan(kRect, 0.5f, true), {{10, 20}, {10, 70}, {110, 70}, {110, -30}, {10, -30}});
  ExpectPoints(RadialFillFan(kRect, 1, true),
               {{10, 20}, {10, 70}, {110, 70}, {110, -30}, {-90, -30}, {-90, 70}, {10, 70}});
}

TEST(RadialFillFan, EndsOnTheEdgeAtTheSweptAngle) {
  // An eighth of a turn on a wide rectangle meets the top edge, 50 units right.
  ExpectPoints(RadialFillFan(kRect, 0.125f, true), {{10, 20}, {10, 70}, {60, 70}});
}

TEST(RadialFillFan, NothingFilledIsEmpty) {
  EXPECT_TRUE(RadialFillFan(kRect, 0, true).empty());
  EXPECT_TRUE(RadialFillFan(kRect, -1, false).empty());
  EXPECT_TRUE(RadialFillFan({0, 0, 0, 10}, 1, true).empty());
  // An amount above 1 counts as a full turn: 3 gives the same seven points as 1.
  EXPECT_EQ(RadialFillFan(kRect, 3, true).size(), RadialFillFan(kRect, 1, true).size());
}

}  // namespace
}  // namespace qv
