// The fireworks display: shown at once, hidden and its action run once after
// its time, seen or not; and the bursts of an effect play as it appears.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "audio/EffectBurst.h"
#include "audio/EffectManager.h"
#include "data/GameDataManager.h"
#include "platform/FrameLoop.h"
#include "platform/render/ParticleBurst.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"

namespace {

// Drives the fireworks and their bursts one loop step at a time, 60 to the second, checking both
// the last step before a change and the step that makes it. EffectManager shows a fireworks
// object, hides it when the time is up and then calls the given action. EffectBurst components
// react to their object appearing, so the later tests show and hide the parent directly, without
// the manager.
constexpr int kFireworksSteps = static_cast<int>(EffectManager::kFireworksSeconds * 60);

class EffectManagerTest : public qv::test::EngineFixture {
 protected:
  // The manager sits on a different object from the fireworks, which start hidden as a display
  // expects to find them.
  EffectManagerTest() : loop_(engine_, *scene_) {
    effects_ = scene_->CreateObject("Managers").AddComponent<EffectManager>();
    fireworks_ = &scene_->CreateObject("Fireworks");
    fireworks_->SetActive(false);
    effects_->m_FireEffect = fireworks_;
  }
  ~EffectManagerTest() override { scene_.reset(); }

  void Steps(int n) {
    for (int i = 0; i < n; ++i) loop_.Step();
  }

  qv::FrameLoop loop_;
  EffectManager* effects_ = nullptr;
  qv::GameObject* fireworks_ = nullptr;
};

TEST_F(EffectManagerTest, TheFireworksShowForTheirTimeThenRunTheirActionOnce) {
  int ends = 0;
  effects_->PlayFireworksDisplay([&ends] { ++ends; });
  EXPECT_TRUE(fireworks_->activeSelf());
  Steps(kFireworksSteps - 1);
  EXPECT_TRUE(fireworks_->activeSelf());
  EXPECT_EQ(ends, 0);
  Steps(1);
  EXPECT_FALSE(fireworks_->activeSelf());
  EXPECT_EQ(ends, 1);
  Steps(2 * kFireworksSteps);
  EXPECT_EQ(ends, 1) << "once";
}

TEST_F(EffectManagerTest, WithReducedMotionNoFireworksShowYetTheActionRunsAtItsTime) {
  GameDataManager::Instance()->ReduceMotionState(true);
  int ends = 0;
  effects_->PlayFireworksDisplay([&ends] { ++ends; });
  // Looking after each step catches fireworks that show only briefly.
  for (int step = 0; step < kFireworksSteps - 1; ++step) {
    loop_.Step();
    ASSERT_FALSE(fireworks_->activeSelf()) << "step " << step;
  }
  EXPECT_EQ(ends, 0);
  Steps(1);
  EXPECT_EQ(ends, 1) << "the same length as a display that is seen";
  EXPECT_FALSE(fireworks_->activeSelf());
}

// Both displays share one fireworks object but keep separate waits. The second starts 60 steps
// late, so the first hides the object at its own end, and the second's action still follows 60
// steps after that.
TEST_F(EffectManagerTest, ASecondDisplayRunsBesideTheFirstAndTheFirstToEndHidesThem) {
  std::vector<int> ended;
  effects_->PlayFireworksDisplay([&ended] { ended.push_back(1); });
  Steps(60);
  effects_->PlayFireworksDisplay([&ended] { ended.push_back(2); });
  Steps(kFireworksSteps - 60);
  EXPECT_FALSE(fireworks_->activeSelf());
  EXPECT_EQ(ended, std::vector<int>{1});
  Steps(60);
  EXPECT_EQ(ended, (std::vector<int>{1, 2}));
}

TEST_F(EffectManagerTest, WithoutFireworksInTheSceneTheActionStillRunsOnTime) {
  effects_->m_FireEffect = nullptr;
  int ends = 0;
  effects_->PlayFireworksDisplay([&ends] { ++ends; });
  // This second call has neither fireworks to show nor an action to run, and must not disturb the
  // wait already under way.
  effects_->PlayFireworksDisplay(nullptr);  // and no action at all is fine
  Steps(kFireworksSteps - 1);
  EXPECT_EQ(ends, 0);
  Steps(1);
  EXPECT_EQ(ends, 1);
}

class EffectBurstTest : public EffectManagerTest {
 protected:
  // A shell of the fireworks: a burst waiting `delay` seconds after it appears.
  qv::ParticleBurst& Shell(float delay) {
    // The parent is hidden, so the wait has not begun and m_Delay can still be set after the
    // component is added. The 2 s lifetime is there to keep a burst playing while a test looks at
    // it.
    qv::GameObject& shell = scene_->CreateObject("Shell", fireworks_);
    auto* burst = shell.AddComponent<qv::ParticleBurst>();
    burst->lifetimeMin = burst->lifetimeMax = 2;
    shell.AddComponent<EffectBurst>()->m_Delay = delay;
    return *burst;
  }
};

TEST_F(EffectBurstTest, EachShellBurstsItsDelayAfterTheFireworksAppear) {
  qv::ParticleBurst& atOnce = Shell(0);
  qv::ParticleBurst& later = Shell(0.5f);
  EXPECT_FALSE(atOnce.isPlaying()) << "hidden, nothing bursts";
  fireworks_->SetActive(true);
  EXPECT_TRUE(atOnce.isPlaying());
  Steps(29);
  EXPECT_FALSE(later.isPlaying());
  Steps(1);
  EXPECT_TRUE(later.isPlaying());
}

// Hiding comes 10 steps into a wait of 30, and 60 more steps pass the moment it would have burst.
// Once shown again it needs the full 30; had the first 10 counted, it would burst after 20 and
// fail the check at 29.
TEST_F(EffectBurstTest, FireworksHiddenBeforeAShellsTurnNeverBurstItLate) {
  qv::ParticleBurst& later = Shell(0.5f);
  fireworks_->SetActive(true);
  Steps(10);
  fireworks_->SetActive(false);
  Steps(60);
  EXPECT_FALSE(later.isPlaying());
  fireworks_->SetActive(true);  // shown again: its wait starts over
  Steps(29);
  EXPECT_FALSE(later.isPlaying());
  Steps(1);
  EXPECT_TRUE(later.isPlaying());
}

// The flash has a picture but no particle burst. Its 0.5 s is 30 steps: halfway, only the
// direction of change is checked, so the curve may vary, but the end must reach alpha 0 and scale
// 2 exactly.
TEST_F(EffectBurstTest, AFlashSwellsAndFadesOutOverItsTime) {
  qv::GameObject& flash = scene_->CreateObject("Flash", fireworks_);
  auto* picture = flash.AddComponent<qv::Image>();
  auto* burst = flash.AddComponent<EffectBurst>();
  burst->m_FlashTime = 0.5f;
  burst->m_FlashFrom = 0.5f;
  burst->m_FlashTo = 2;
  fireworks_->SetActive(true);
  EXPECT_EQ(picture->color.a, 1);
  EXPECT_EQ(flash.localScale(), (qv::Vec2{0.5f, 0.5f}));
  Steps(15);
  EXPECT_GT(picture->color.a, 0);
  EXPECT_LT(picture->color.a, 1);
  EXPECT_GT(flash.localScale().x, 0.5f);
  Steps(15);
  EXPECT_EQ(picture->color.a, 0);
  EXPECT_EQ(flash.localScale(), (qv::Vec2{2, 2}));
}

}  // namespace
