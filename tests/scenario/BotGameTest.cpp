// The bot plays whole games of the real game: a level to its win, a classic
// game through quits and relaunches, and reports what it played.
#include <gtest/gtest.h>

#include "app/BotGame.h"
#include "data/GameMode.h"
#include "support/TestFiles.h"

namespace {

BotGameSetup GameOnStore(const qv::test::TempFolder& folder, int mode, BotPlayer player, uint32_t seed) {
  BotGameSetup setup;
  setup.engine.headless = true;
  setup.engine.seed = seed;
  setup.engine.dataDir = folder.path();
  setup.engine.pinnedDate = qv::DateTime{2026, 6, 15, 12, 0, 0};
  setup.mode = mode;
  setup.player = player;
  return setup;
}

TEST(BotGameTest, TheStrongPlayerWinsAnEarlyLevelWithinItsClock) {
  const qv::test::TempFolder folder;
  BotGameSetup setup = GameOnStore(folder, kLevelMode, BotPlayer::Strong, 3);
  setup.level = 2;  // four merges into a 4 on a board that starts with one
  setup.options.reloadEvery = 0;
  const BotGameResult result = PlayBotGame(setup);
  EXPECT_EQ(result.broken, "");
  EXPECT_EQ(result.level, 2);
  EXPECT_EQ(result.end, "won");
  EXPECT_GE(result.shots, 1);
  EXPECT_GT(result.seconds, 0);
  EXPECT_GT(result.clock, 0) << "won before the clock ran out";
}

TEST(BotGameTest, AGameGoesOnThroughQuitsAndRelaunchesWithItsBoardKept) {
  const qv::test::TempFolder folder;
  BotGameSetup setup = GameOnStore(folder, kClassicMode, BotPlayer::Random, 11);
  setup.options.aimSeconds = 0;
  setup.options.maxShots = 12;
  setup.options.reloadEvery = 4;
  const BotGameResult result = PlayBotGame(setup);
  EXPECT_EQ(result.broken, "");
  if (result.end == "shots") {
    EXPECT_EQ(result.shots, 12);
    EXPECT_EQ(result.reloads, 2) << "after the 4th and the 8th shot";
  } else {
    EXPECT_EQ(result.end, "lost");
    EXPECT_GE(result.reloads, result.shots / 4 - 1);
  }
  EXPECT_GT(result.score, 0);
}

TEST(BotGameTest, TheSameSeedPlaysTheSameGame) {
  // Each on a store of its own: a game stopped after its shots leaves its board stored.
  const qv::test::TempFolder folder, otherFolder;
  const auto game = [](const qv::test::TempFolder& store) {
    BotGameSetup setup = GameOnStore(store, kHardMode, BotPlayer::Strong, 5);
    setup.options.aimSeconds = 0.2;
    setup.options.maxShots = 30;
    setup.options.reloadEvery = 0;
    return PlayBotGame(setup);
  };
  const BotGameResult first = game(folder);
  const BotGameResult again = game(otherFolder);
  EXPECT_EQ(first.broken, "");
  EXPECT_EQ(first.shots, again.shots);
  EXPECT_EQ(first.score, again.score);
  EXPECT_EQ(first.seconds, again.seconds);
}

}  // namespace
