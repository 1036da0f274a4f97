// The screen shake returns its object exactly to rest, however the shakes
// overlap, keeps within its strength, and buzzes the phone only while the
// stored vibration switch is on at the moment of the shake; with reduced
// motion on the board stays still.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "audio/ShakeManager.h"
#include "data/GameDataManager.h"
#include "platform/FrameLoop.h"
#include "platform/device/Device.h"
#include "support/EngineFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A rest position no rounding lands on by chance.
constexpr qv::Vec2 kRest{12.3f, -30.7f};

// The tests drive shakes through shake_ and the player's switches through data_, then read the
// outcome from the board's position and the device's record of vibrations.
class ShakeManagerTest : public qv::test::EngineFixture {
 protected:
  ShakeManagerTest() : loop_(engine_, *scene_) {
    data_ = scene_->CreateObject("Managers").AddComponent<GameDataManager>();
    board_ = &scene_->CreateObject("Board");
    board_->SetLocalPosition(kRest);
    shake_ = board_->AddComponent<ShakeManager>();
    shake_->m_ShakeTime = 0.15f;
    shake_->m_ShakeValue = {8, 8};
  }
  // Destroying the scene in the body means its objects go while loop_ and the base fixture's
  // engine_ still exist; members and bases are torn down only afterwards. The raw pointers below
  // dangle from here on.
  ~ShakeManagerTest() override { scene_.reset(); }

  const std::vector<int>& Vibrations() const { return engine_.device().vibrations(); }

  qv::FrameLoop loop_;
  GameDataManager* data_ = nullptr;
  qv::GameObject* board_ = nullptr;
  ShakeManager* shake_ = nullptr;
};

TEST_F(ShakeManagerTest, EveryShakeEndsExactlyAtRestHoweverTheyOverlap) {
  const struct {
    const char* what;
    std::vector<int> laterShakes;  // the steps at which another shake starts
  } cases[] = {
      {"one shake", {}},
      {"a second during the first", {4}},
      {"a second as the first ends", {9}},
      {"three overlapping", {2, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases share one board, so a case that starts away from rest would measure the leftovers
    // of the one before; the assert ends the test instead.
    ASSERT_EQ(board_->localPosition(), kRest);
    shake_->DoShake();
    qv::Vec2 reach;
    // With shakes of nine steps, the latest restart, just before step 9, runs to step 17, so 40
    // steps leave every case time to settle.
    for (int step = 1; step <= 40; ++step) {
      if (std::ranges::find(c.laterShakes, step) != c.laterShakes.end()) shake_->DoShake();
      loop_.Step();
      const qv::Vec2 away = board_->localPosition() - kRest;
      // Each axis keeps its own maximum, so reach may join x and y from different steps: offsets
      // (5, 1) and (2, 4) give (5, 4).
      reach = {std::max(reach.x, std::abs(away.x)), std::max(reach.y, std::abs(away.y))};
    }
    EXPECT_GT(reach.Length(), 3) << "the shake is seen";
    EXPECT_EQ(board_->localPosition(), kRest) << "bit for bit";
  }
}

TEST_F(ShakeManagerTest, AShakeKeepsWithinItsStrengthAndLastsItsTime) {
  shake_->ScreenShake();
  qv::Vec2 reach;
  int lastMoved = 0;
  for (int step = 1; step <= 30; ++step) {
    loop_.Step();
    const qv::Vec2 away = board_->localPosition() - kRest;
    reach = {std::max(reach.x, std::abs(away.x)), std::max(reach.y, std::abs(away.y))};
    // Stays 0 if the board never moves, which then fails the lower bound of 7.
    if (away != qv::Vec2{}) lastMoved = step;
  }
  // The small allowance covers float rounding from adding an offset to kRest and subtracting it
  // again.
  EXPECT_LE(reach.x, 8 + 1e-4f);
  EXPECT_LE(reach.y, 8 + 1e-4f);
  EXPECT_GT(std::max(reach.x, reach.y), 4) << "a gentle shake, yet a visible one";
  // 0.15 s is nine steps: moving until then, still from the tenth on.
  EXPECT_GE(lastMoved, 7);
  EXPECT_LE(lastMoved, 9);
}

TEST_F(ShakeManagerTest, WithoutATimeAndStrengthFromTheSceneNothingMoves) {
  shake_->m_ShakeTime = 0;
  shake_->m_ShakeValue = {};
  shake_->DoShake();
  for (int step = 0; step < 10; ++step) {
    loop_.Step();
    // Checked on each step, not just at the end; a position turned to NaN by dividing by the zero
    // time would fail too, as NaN equals nothing.
    EXPECT_EQ(board_->localPosition(), kRest);
  }
}

TEST_F(ShakeManagerTest, ThePhoneBuzzesOnlyWhileTheSwitchIsOnAtTheMomentOfTheShake) {
  data_->PhoneShakeState(false);
  shake_->DoShake();
  // Read before any step runs, so the switch has to be consulted inside DoShake itself.
  EXPECT_THAT(Vibrations(), IsEmpty());
  loop_.Step();
  EXPECT_NE(board_->localPosition(), kRest) << "the screen shakes with vibration off too";

  data_->PhoneShakeState(true);
  shake_->DoShake();
  EXPECT_THAT(Vibrations(), ElementsAre(ShakeManager::kVibrateMilliseconds));
  data_->PhoneShakeState(false);
  shake_->DoShake();
  // The record accumulates, so the same single entry as before means this third shake added none.
  EXPECT_THAT(Vibrations(), ElementsAre(ShakeManager::kVibrateMilliseconds)) << "switched off since";
  EXPECT_TRUE(engine_.log.Contains("Device.Vibrate 30 ms", qv::LogLevel::Info));
}

TEST_F(ShakeManagerTest, WithReducedMotionTheBoardStaysStillAndThePhoneStillBuzzes) {
  data_->PhoneShakeState(true);
  data_->ReduceMotionState(true);
  shake_->DoShake();
  shake_->ScreenShake();
  for (int step = 0; step < 20; ++step) {
    loop_.Step();
    ASSERT_EQ(board_->localPosition(), kRest) << "step " << step;
  }
  // Vibration was on for both calls above, so a single entry also shows that DoShake buzzes and
  // ScreenShake does not.
  EXPECT_THAT(Vibrations(), ElementsAre(ShakeManager::kVibrateMilliseconds)) << "the buzz moves nothing on screen";

  data_->ReduceMotionState(false);
  shake_->ScreenShake();
  loop_.Step();
  EXPECT_NE(board_->localPosition(), kRest) << "switched off, the board shakes again";
}

}  // namespace
