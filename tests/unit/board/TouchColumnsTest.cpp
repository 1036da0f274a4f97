/*
 * Checks how a touch's x becomes a board column and whether a press at a given height may start
 * aiming. The column cases are built in a loop from the boundaries and the floats next to them,
 * then joined by far-off and non-finite inputs, and each must give a column from 0 to 4. Presses
 * are tried around a limit of 0.8 of the screen height, which itself still counts.
 */
#include "board/TouchColumns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// nextafter gives the neighbouring float, the smallest step there is, so even a rounding error in
// a boundary shows up.
float JustBelow(float x) { return std::nextafter(x, -std::numeric_limits<float>::infinity()); }
float JustAbove(float x) { return std::nextafter(x, std::numeric_limits<float>::infinity()); }

struct ColumnCase {
  std::string name;
  float x;
  int column;
};

TEST(TouchColumnsTest, EveryBoundaryBelongsToTheColumnOnItsRight) {
  std::vector<ColumnCase> cases;
  // Boundary k sits at -252.5 + 101 k; the inner ones are -151.5, -50.5, 50.5, 151.5.
  for (int k = 0; k <= kTouchColumnCount; ++k) {
    const float boundary = -252.5f + 101.0f * static_cast<float>(k);
    const std::string at = "boundary " + std::to_string(k);
    // The outer boundaries have a column on one side only, so the expected index is clamped: at k
    // = 5 right is 4, and at k = 0 left is 0.
    const int right = std::min(k, kTouchColumnCount - 1);
    const int left = std::max(k - 1, 0);
    cases.push_back({at + " exactly", boundary, right});
    cases.push_back({at + " a hair to the left", JustBelow(boundary), left});
    cases.push_back({at + " a hair to the right", JustAbove(boundary), right});
    cases.push_back({at + " half a unit to the left", boundary - 0.5f, left});
    cases.push_back({at + " half a unit to the right", boundary + 0.5f, right});
  }
  for (int column = 0; column < kTouchColumnCount; ++column) {
    const float middle = -202.0f + 101.0f * static_cast<float>(column);
    cases.push_back({"middle of column " + std::to_string(column), middle, column});
  }
  // Converting a huge, infinite or NaN float to int is undefined in C++, so these rows need the
  // range to be settled before any cast.
  const float inf = std::numeric_limits<float>::infinity();
  const std::vector<ColumnCase> outside = {
      {"left of the board", -300.0f, 0},
      {"far left, past a whole column width", -1000.0f, 0},
      {"right of the board", 400.0f, 4},
      {"far right", 1.0e9f, 4},
      {"the lowest float", std::numeric_limits<float>::lowest(), 0},
      {"the highest float", std::numeric_limits<float>::max(), 4},
      {"minus infinity", -inf, 0},
      {"plus infinity", inf, 4},
      {"not a number falls to the left edge", std::numeric_limits<float>::quiet_NaN(), 0},
      {"the centre", 0.0f, 2},
  };
  cases.insert(cases.end(), outside.begin(), outside.end());

  for (const ColumnCase& c : cases) {
    SCOPED_TRACE(c.name + " (x = " + std::to_string(c.x) + ")");
    EXPECT_EQ(TouchColumnAt(c.x), c.column);
  }
}

struct PressCase {
  std::string name;
  float viewportY;
  bool arms;
};

TEST(TouchColumnsTest, OnlyPressesUpToFourFifthsOfTheScreenArmTheAim) {
  const std::vector<PressCase> cases = {
      {"the bottom edge", 0.0f, true},
      {"low on the screen", 0.1f, true},
      {"just under the limit", 0.79f, true},
      {"exactly at the limit", 0.8f, true},
      {"a hair above the limit", JustAbove(0.8f), false},
      {"in the top fifth", 0.81f, false},
      {"the top edge", 1.0f, false},
      {"above the screen", 1.5f, false},
      {"below the screen still counts", -0.2f, true},
  };
  for (const PressCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PressArmsAim(c.viewportY), c.arms);
  }
}

}  // namespace
