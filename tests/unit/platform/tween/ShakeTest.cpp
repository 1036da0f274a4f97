// The position shake: bounded, fading, repeatable from the seed, and ending on
// the start position.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "unit/platform/tween/TweenTestSupport.h"

namespace qv {
namespace {

using test::TweenWorld;

// Away from the origin, so that returning to the start can't be mistaken for a reset to zero.
constexpr Vec2 kStart{40, -25};

// The positions of every step of a shake of one second.
std::vector<Vec2> ShakePath(uint32_t seed, float strength, int vibrato, float randomness, int* completions = nullptr) {
  // Each call builds its own world from the seed, so the path depends on the arguments alone.
  TweenWorld world(seed);
  GameObject& object = world.Object();
  object.SetLocalPosition(kStart);
  world.tweens.Shake(object, 1, strength, vibrato, randomness).OnComplete([completions] {
    if (completions) ++*completions;
  });
  std::vector<Vec2> path;
  // The shake takes 60 steps; the other ten show that the object then stays put. Entry i holds the
  // position after step i + 1, so path[59] is the moment the shake ends.
  for (int step = 0; step < 70; ++step) {
    world.Step();
    path.push_back(object.localPosition());
  }
  return path;
}

TEST(ShakeTest, StaysWithinItsStrengthAndEndsExactlyAtTheStart) {
  int completions = 0;
  const std::vector<Vec2> path = ShakePath(7, 12, 10, 90, &completions);
  float farthest = 0;
  for (const Vec2& at : path) {
    const float away = (at - kStart).Length();
    // The small tolerance allows for float rounding on the way; the end position below is compared
    // exactly.
    EXPECT_LE(away, 12 + 1e-3f);
    farthest = std::max(farthest, away);
  }
  EXPECT_GT(farthest, 6);  // it really shook
  EXPECT_EQ(path[59], kStart);
  EXPECT_EQ(path.back(), kStart);
  EXPECT_EQ(completions, 1);
}

TEST(ShakeTest, KicksAlternateAndFadeAtTheVibratoRate) {
  // With no randomness every kick points straight back against the last one.
  const std::vector<Vec2> path = ShakePath(3, 10, 10, 0);
  const Vec2 first = path[5] - kStart;  // the first kick lands at 0.1 s
  EXPECT_NEAR(first.Length(), 9, 1e-3);
  for (int kick = 1; kick < 10; ++kick) {
    // Ten kicks a second are six steps apart, so kick k lands at index 6k - 1. Its length is 10 -
    // k: 9 for the first, 1 for the ninth.
    const Vec2 offset = path[static_cast<size_t>(6 * kick - 1)] - kStart;
    SCOPED_TRACE("kick " + std::to_string(kick));
    EXPECT_NEAR(offset.Length(), static_cast<float>(10 - kick), 1e-3);
    // The dot product with the first kick is positive for the same direction and negative for the
    // opposite one; odd kicks must share the first one's direction.
    const float along = offset.x * first.x + offset.y * first.y;
    EXPECT_EQ(along > 0, kick % 2 == 1);
  }
}

TEST(ShakeTest, EachAxisKeepsWithinItsOwnStrength) {
  const struct {
    const char* what;
    Vec2 strength;
  } cases[] = {{"sideways only", {10, 0}}, {"up and down only", {0, 6}}, {"wider than tall", {12, 3}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TweenWorld world(5);
    GameObject& object = world.Object();
    object.SetLocalPosition(kStart);
    world.tweens.Shake(object, 1, c.strength);
    Vec2 reach;
    for (int step = 0; step < 70; ++step) {
      world.Step();
      const Vec2 away = object.localPosition() - kStart;
      // Keeps the largest distance seen on each axis separately. An axis of strength 0 may
      // therefore not move beyond the tolerance.
      reach = {std::max(reach.x, std::abs(away.x)), std::max(reach.y, std::abs(away.y))};
    }
    EXPECT_LE(reach.x, c.strength.x + 1e-3f);
    EXPECT_LE(reach.y, c.strength.y + 1e-3f);
    EXPECT_GT(reach.x + reach.y, 0.5f * std::max(c.strength.x, c.strength.y)) << "it really shook";
    EXPECT_EQ(object.localPosition(), kStart);
  }
}

TEST(ShakeTest, SameSeedRepeatsTheShakeAnotherSeedDoesNot) {
  // Whole paths are compared with exact equality, so one differing position in 70 is enough to
  // fail.
  EXPECT_EQ(ShakePath(11, 8, 10, 90), ShakePath(11, 8, 10, 90));
  EXPECT_NE(ShakePath(11, 8, 10, 90), ShakePath(12, 8, 10, 90));
}

}  // namespace
}  // namespace qv
