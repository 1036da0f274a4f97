// Kills at random moments of the real game, saving as a player does: every
// relaunch finds one whole save. 200 kills in four shards that ctest runs
// side by side; QUORVEX_KILLS sets the total (scripts/soak runs 2,000) and
// QUORVEX_KILL_SEED the seed, so a check from outside can run other seeds.
// The sanitizer build's game runs several times slower and takes 48: its
// worth is what the sanitizers catch on the save paths, and the leak check
// of every launch that ends on its own.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/KillLoop.h"
#include "support/TestFiles.h"

namespace {

constexpr int kShards = 4;
#if defined(__SANITIZE_ADDRESS__)
constexpr int kKills = 48;
#else
constexpr int kKills = 200;
#endif

int EnvNumber(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::atoi(text) : fallback;
}

class GameKillTest : public ::testing::TestWithParam<int> {};

TEST_P(GameKillTest, EveryRelaunchFindsOneWholeSave) {
  const int kills = EnvNumber("QUORVEX_KILLS", kKills) / kShards;
  const auto seed = static_cast<std::uint32_t>(EnvNumber("QUORVEX_KILL_SEED", 20260615) + 1000 * GetParam());
  qv::test::TempFolder folder;
  const qv::test::KillLoopResult result = qv::test::RunKillLoop({.folder = folder.path(), .kills = kills, .seed = seed});
  std::printf("kill loop, seed %u: %d kills in %d launches, %d saves landed; %d kills after a save, %d during one, "
              "%d with a board waiting; %d skins bought\n",
              seed, result.kills, result.launches, result.commits, result.killsAfterASave, result.killsInFlight,
              result.killsWithABoard, result.skinsBought);
  EXPECT_EQ(result.finding, "");
  EXPECT_EQ(result.kills, kills) << "seed " << seed;
  // The kills must have met a game that saves, with a board to offer and
  // skins to buy, or they proved little.
  EXPECT_GE(result.killsAfterASave, kills / 2) << "seed " << seed;
  EXPECT_GT(result.killsWithABoard, 0) << "seed " << seed;
  EXPECT_GT(result.skinsBought, 0) << "seed " << seed;
}

INSTANTIATE_TEST_SUITE_P(Shards, GameKillTest, ::testing::Range(0, kShards));

}  // namespace
