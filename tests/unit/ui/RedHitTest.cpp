/*
 * Samples a badge's angle and scale after every frame and works out from the samples when it
 * waited, where it turned and when it came to rest. Play starts two things at once: a pulse of the
 * scale, and a routine that waits, wiggles and waits again. Stop or deactivation ends both. Since
 * the angle changes on every frame of a wiggle, two equal angles in a row mark its end, and the
 * tests rely on this.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Engine.h"
#include "platform/tween/Tweens.h"
#include "ui/RedHit.h"
#include "unit/ui/PanelFixture.h"

namespace {

class RedHitTest : public qv::test::PanelFixture {
 protected:
  RedHitTest() : badge_(MakePanel<RedHit>("Badge")) {}

  float Angle() const { return badge_->gameObject().localRotation(); }
  // Steps until the badge turns or `limit` steps have passed; the steps taken.
  int StepsUntilItTurns(int limit) {
    // The angle is read before each step, so a badge already turned gives 0. One that never turns
    // gives the limit, which callers set a second past the expected wait so that their check
    // fails.
    for (int taken = 0; taken < limit; ++taken) {
      if (Angle() != 0) return taken;
      Steps(1);
    }
    return limit;
  }

  RedHit* badge_;
};

TEST_F(RedHitTest, AStartedBadgeWaitsThenWigglesThroughFourTurningPointsAndWaitsAgain) {
  badge_->Play();
  const int waited = StepsUntilItTurns(StepsOf(6));
  EXPECT_NEAR(waited, StepsOf(5), 2) << "5 s of waiting first";

  // The angles of the next 7 s, from the first turn on.
  std::vector<float> angles;
  // With steps of 3 degrees the wiggle takes 10 + 20 + 20 + 20 + 10 = 80 frames, about 1.3 s.
  // Seven seconds therefore hold it, the 5 s wait and the start of the next one.
  for (int step = 0; step < StepsOf(7); ++step) {
    angles.push_back(Angle());
    Steps(1);
  }
  // The wiggle ends where the badge rests upright (it only passes 0 on its way
  // between the turning points).
  size_t rest = 1;
  while (rest + 1 < angles.size() && !(angles[rest] == 0 && angles[rest + 1] == 0)) ++rest;
  std::vector<float> turns;  // the angles where the direction changed
  for (size_t i = 1; i < rest; ++i) {
    // Neighbouring differences of opposite sign mark a turn: 27, 30, 27 gives 3 x -3, so 30 is
    // noted.
    if ((angles[i] - angles[i - 1]) * (angles[i + 1] - angles[i]) < 0) turns.push_back(angles[i]);
  }
  EXPECT_EQ(turns, (std::vector<float>{30, -30, 30, -30}));
  const auto again =
      std::find_if(angles.begin() + static_cast<long>(rest), angles.end(), [](float angle) { return angle != 0; });
  ASSERT_NE(again, angles.end());
  EXPECT_NEAR(static_cast<int>(again - angles.begin()) - static_cast<int>(rest), StepsOf(5), 2)
      << "then it waits 5 s again";
}

// The scene may set other turning points, steps, counts and waits: the badge
// turns where its angle first reaches a turning point, passes 2 x m_Times of
// them, rests once back within a step of upright, and waits m_WaitingTime.
TEST_F(RedHitTest, TheSceneSetsTheTurningPointsTheStepTheCountAndTheWait) {
  struct Case {
    const char* name;
    float step, top, bottom, waiting;
    int times;
    std::vector<float> turns;
  };
  const Case cases[] = {
      {"one wiggle of 20 degrees", 5, 20, -20, 2, 1, {20, -20}},
      {"a step past the turning point", 7, 30, -30, 5, 2, {35, -35, 35, -35}},
      {"three wiggles, lopsided", 4, 12, -8, 1, 3, {12, -8, 12, -8, 12, -8}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // Ends the previous row's run and sets the badge upright, which the wait measured below needs,
    // as it counts the steps until the angle leaves 0.
    badge_->Stop();
    badge_->m_ChangeValue = row.step;
    badge_->m_MaxAnagel = row.top;
    badge_->m_MinAngle = row.bottom;
    badge_->m_WaitingTime = row.waiting;
    badge_->m_Times = row.times;
    badge_->Play();
    const int waited = StepsUntilItTurns(StepsOf(row.waiting + 1));
    EXPECT_NEAR(waited, StepsOf(row.waiting), 2);
    std::vector<float> angles;
    for (int step = 0; step < StepsOf(row.waiting + 2); ++step) {
      angles.push_back(Angle());
      Steps(1);
    }
    std::vector<float> turns;
    size_t i = 1;
    // Looks for any equal pair, not a pair of zeros, because with other steps the badge may rest
    // slightly off upright.
    for (; i + 1 < angles.size() && !(angles[i] == angles[i + 1]); ++i) {
      if ((angles[i] - angles[i - 1]) * (angles[i + 1] - angles[i]) < 0) turns.push_back(angles[i]);
    }
    EXPECT_EQ(turns, row.turns);
    EXPECT_LT(std::fabs(angles[i]), row.step) << "it rests within a step of upright";
    const auto again = std::find_if(angles.begin() + static_cast<long>(i) + 1, angles.end(),
                                    [&](float angle) { return angle != angles[i]; });
    ASSERT_NE(again, angles.end());
    EXPECT_NEAR(static_cast<int>(again - angles.begin()) - static_cast<int>(i), StepsOf(row.waiting), 2)
        << "then it waits again";
  }
}

TEST_F(RedHitTest, ThePulseRunsBetweenOneAndItsBoundUntilTheBadgeStops) {
  badge_->Play();
  // Both start outside the expected range, so the first sample replaces them.
  float smallest = 10;
  float largest = 0;
  for (int step = 0; step < StepsOf(2); ++step) {
    Steps(1);
    const float scale = badge_->gameObject().localScale().x;
    smallest = std::min(smallest, scale);
    largest = std::max(largest, scale);
  }
  EXPECT_NEAR(smallest, 1, 0.02);
  EXPECT_NEAR(largest, 1.2, 0.02);

  badge_->Play();  // again: still one pulse
  // Kill returns how many tweens it ended on the object; a second Play that stacked another pulse
  // would make it 2.
  EXPECT_EQ(engine_.tweens().Kill(badge_->gameObject()), 1);
}

TEST_F(RedHitTest, StoppingOrHidingMidWiggleSetsTheBadgeUprightAndStill) {
  struct Case {
    const char* name;
    void (*halt)(RedHit&);
  };
  const Case cases[] = {
      {"Stop", [](RedHit& badge) { badge.Stop(); }},
      {"deactivation", [](RedHit& badge) { badge.gameObject().SetActive(false); }},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    badge_->gameObject().SetActive(true);
    badge_->Play();
    // About 12 frames into the wiggle: past the turn at 30 and well before the angle crosses 0 on
    // its way down.
    Seconds(5.2);
    ASSERT_NE(Angle(), 0) << "mid-wiggle";
    row.halt(*badge_);
    EXPECT_FALSE(badge_->m_Play);
    EXPECT_EQ(Angle(), 0);
    // The scale is taken as the halt left it; only its staying there is checked, not a return to
    // 1.
    const float scale = badge_->gameObject().localScale().x;
    // Brings the deactivated badge back, to show that activation alone does not start it again;
    // after Stop it changes nothing.
    badge_->gameObject().SetActive(true);
    Seconds(6);
    EXPECT_EQ(Angle(), 0) << "no wiggle after it stopped";
    EXPECT_EQ(badge_->gameObject().localScale().x, scale) << "no pulse after it stopped";
    badge_->Play();
    StepsUntilItTurns(StepsOf(6));
    // A single step of 3 from 0; an angle left over from the halted wiggle would shift it.
    EXPECT_FLOAT_EQ(std::fabs(Angle()), 3) << "played again, it starts upright";
  }
}

}  // namespace
