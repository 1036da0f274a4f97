// The monkey's machinery on the real game: a seed plays the same actions
// every time and its script replays them exactly; a rule it breaks, or a
// crash, is found and shrunk to a short script that still fails the same
// way. The planted rules stand for a fault of the game: reaching the store
// breaks one, opening the pause panel crashes the game.
#include "app/MonkeyRun.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/Script.h"
#include "platform/scene/Scene.h"
#include "ui/GameUIManager.h"

namespace {

// A player past the age gate and the tutorial, at home with coins.
Flags Launch(uint32_t seed) {
  std::string error;
  auto flags = Flags::Parse({"--headless", "--monkey", "1", "--seed", std::to_string(seed), "--date", "2026-06-15T12:00:00",
                             "--pref", "userID=i:1", "--pref", "COURSE=i:1", "--pref", "MONEY=i:900"},
                            error);
  EXPECT_TRUE(flags) << error;
  return *flags;
}

// Breaks, or crashes the game, once the panel in the field is open.
template <auto Panel>
RuleMaker OnceOpen(bool crash) {
  return [crash](GameApp& app) -> FrameRule {
    const qv::Scene* scene = &app.scene();
    return [scene, crash]() -> std::string {
      const GameUIManager* ui = scene->FindComponent<GameUIManager>(true);
      const GameShow* panel = ui ? (ui->*Panel).get() : nullptr;
      if (!panel || !panel->UIState) return "";
      if (crash) std::abort();
      return "the panel opened: " + panel->gameObject().name();
    };
  };
}

std::string Script(const std::vector<std::string>& actions) {
  std::string text;
  for (const std::string& action : actions) text += action;
  return text;
}

TEST(MonkeyTest, ASeedPlaysTheSameActionsAndItsScriptReplaysThem) {
  const Flags launch = Launch(11);
  const MonkeyReport first = PlayRandomActions(launch, 11, 300, GameRules);
  const MonkeyReport second = PlayRandomActions(launch, 11, 300, GameRules);
  ASSERT_TRUE(first.passed) << first.why;
  EXPECT_EQ(first.actions.size(), 300u);
  EXPECT_EQ(second.actions, first.actions);
  EXPECT_EQ(second.frames, first.frames);
  EXPECT_NE(PlayRandomActions(launch, 12, 300, GameRules).actions, first.actions);

  std::string error;
  EXPECT_TRUE(ParseScript(Script(first.actions), error)) << error;
  const MonkeyReport replay = ReplayActions(launch, first.actions, GameRules, true);
  EXPECT_TRUE(replay.passed) << replay.why;
  EXPECT_EQ(replay.frames, first.frames) << "the same frames, the same game";
  EXPECT_EQ(replay.reached, first.reached);
}

TEST(MonkeyTest, ABrokenRuleIsShrunkToAShortScriptThatStillBreaksIt) {
  const Flags launch = Launch(3);
  const RuleMaker storeNeverOpens = OnceOpen<&GameUIManager::m_Store>(false);
  const MonkeyReport run = PlayRandomActions(launch, 3, 2000, storeNeverOpens);
  ASSERT_FALSE(run.passed) << "the monkey reaches the store from home";
  EXPECT_EQ(run.why, "the panel opened: Store");
  ASSERT_TRUE(run.failedAt);

  int replays = 0;
  const std::vector<std::string> shortest = ShrinkFailure(launch, run, storeNeverOpens, 400, replays);
  // A handful of actions out of the hundreds the run took (the path to the
  // store from this player's start, with the taps the store's button needs).
  EXPECT_LE(shortest.size(), 12u) << Script(shortest);
  EXPECT_LT(shortest.size(), *run.failedAt + 1);
  EXPECT_GT(replays, 0);
  const MonkeyReport replay = ReplayActions(launch, shortest, storeNeverOpens, true);
  EXPECT_FALSE(replay.passed);
  EXPECT_EQ(replay.signature, run.signature);
  EXPECT_TRUE(ReplayActions(launch, shortest, GameRules, true).passed) << "the game itself breaks no rule there";
}

TEST(MonkeyTest, ACrashIsAFailureOfItsOwnAndIsShrunkToo) {
  const Flags launch = Launch(5);
  const RuleMaker crashOnPause = OnceOpen<&GameUIManager::m_Pause>(true);
  const MonkeyReport run = PlayRandomActions(launch, 5, 3000, crashOnPause);
  ASSERT_FALSE(run.passed) << "the monkey starts a game and pauses it";
  EXPECT_EQ(run.why, "the game ended with signal " + std::to_string(SIGABRT) + " (Aborted)");
  ASSERT_TRUE(run.failedAt);
  EXPECT_EQ(*run.failedAt + 1, run.actions.size()) << "the action it crashed in is the last it told";

  int replays = 0;
  const std::vector<std::string> shortest = ShrinkFailure(launch, run, crashOnPause, 400, replays);
  EXPECT_LE(shortest.size(), 10u) << Script(shortest);
  EXPECT_EQ(ReplayActions(launch, shortest, crashOnPause, true).signature, run.signature);
}

}  // namespace
