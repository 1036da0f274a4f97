/*
 * Drives the demo scene through GameDriver and reads the counter, the scales, the rotation and the
 * particles back by their scene paths. Each test boots a driver of its own, so no count or
 * animation time carries over from another. Taps are aimed at the button's position in the running
 * scene, and results are read after the frames or seconds they need.
 */
#include <gtest/gtest.h>

#include "app/DemoScene.h"
#include "support/GameDriver.h"
#include "platform/ui/Text.h"

namespace {

TEST(DemoSceneTest, LoadsCleanly) {
  GameDriver driver;
  ASSERT_TRUE(driver.booted());
  // The frames bring in errors logged by the first updates as well as those from loading.
  driver.RunFrames(10);
  for (const qv::LogLine& line : driver.log()) EXPECT_NE(line.level, qv::LogLevel::Error) << line.text;
}

TEST(DemoSceneTest, TappingTheButtonCountsAndBounces) {
  GameDriver driver;
  ASSERT_TRUE(driver.booted());
  driver.RunFrames(2);
  const qv::Vec2 button = driver.Find("Canvas/TapButton")->worldPosition();
  driver.Tap(button);
  driver.Tap(button);
  auto* counter = driver.Get<qv::Text>("Canvas/Counter");
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->text, "2");
  EXPECT_GT(counter->gameObject().localScale().x, 1.0f) << "the count bounces";
  driver.RunSeconds(1);
  EXPECT_FLOAT_EQ(counter->gameObject().localScale().x, 1.0f);
}

TEST(DemoSceneTest, APressThatLeavesTheButtonDoesNotCount) {
  GameDriver driver;
  driver.RunFrames(2);
  const qv::Vec2 button = driver.Find("Canvas/TapButton")->worldPosition();
  driver.Press(button);
  driver.RunFrames(1);
  // The release 300 units above the button is what must cancel the tap; the press alone began on
  // the button.
  driver.Move(button + qv::Vec2{0, 300});
  driver.RunFrames(1);
  driver.Release();
  driver.RunFrames(1);
  EXPECT_EQ(driver.Get<qv::Text>("Canvas/Counter")->text, "0");
}

TEST(DemoSceneTest, TheBlockBreathesAndTheCoinsCircle) {
  GameDriver driver;
  qv::GameObject* block = driver.Find("Canvas/Stage/Block");
  qv::GameObject* coins = driver.Find("Canvas/Stage/Coins");
  driver.RunSeconds(0.6);
  EXPECT_NEAR(block->localScale().x, 1.12f, 1e-3) << "one breath in takes 0.6 s";
  driver.RunSeconds(0.6);
  EXPECT_NEAR(block->localScale().x, 1.0f, 1e-3);
  // With the two breaths before it this makes 0.6 + 0.6 + 2.8 = 4 s since the boot, one full turn
  // of the coins. Changing one of the waits means changing the others.
  driver.RunSeconds(2.8);
  EXPECT_NEAR(coins->localRotation(), -360.0f, 1e-2) << "a full turn every four seconds";
}

TEST(DemoSceneTest, ARunRepeatsFromItsSeed) {
  auto burstAfterTap = [](uint32_t seed) {
    DriverOptions options;
    options.seed = seed;
    GameDriver driver(options);
    driver.RunFrames(2);
    driver.Tap(driver.Find("Canvas/TapButton")->worldPosition());
    driver.RunFrames(5);
    const auto* burst = driver.Get<qv::ParticleBurst>("Canvas/Stage/Burst");
    std::vector<float> xs;
    for (const auto& p : burst->particles()) xs.push_back(p.position.x);
    return xs;
  };
  // Two empty lists would also be equal, so the burst must have particles before the comparison of
  // equal seeds means anything.
  EXPECT_FALSE(burstAfterTap(3).empty());
  EXPECT_EQ(burstAfterTap(3), burstAfterTap(3));
  EXPECT_NE(burstAfterTap(3), burstAfterTap(4));
}

}  // namespace
