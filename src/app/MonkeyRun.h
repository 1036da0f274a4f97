#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Flags.h"

class GameApp;

// The monkey's machinery: runs of random or given actions on a launch of
// the game, each in a child process, with a rule checked after every frame,
// and the shrinking of a failing run.

// The per-frame check of a launched game: a broken rule's text, or empty.
using FrameRule = std::function<std::string()>;
// Makes the check for a game just launched; GameRules checks GameInvariants.
using RuleMaker = std::function<FrameRule(GameApp&)>;
FrameRule GameRules(GameApp& app);

// What a run reported: the actions it played, each as runner script lines
// headed "# action N" (N counted in the monkey's run), and how it ended.
struct MonkeyReport {
  std::vector<std::string> actions;
  bool loaded = true;
  bool passed = false;
  bool quit = false;               // the game quit before the last action
  std::optional<size_t> failedAt;  // the action during which it failed, from 0
  int64_t frames = 0;
  std::string reached;             // the panels seen open, by name
  std::string why;                 // what failed: a rule's text, or how the child ended
  std::string signature;           // the kind of failure: a replay fails "the same way" when it has the same
};

// count actions of MonkeyActions seeded with seed, on a launch of the flags.
MonkeyReport PlayRandomActions(const Flags& launch, uint32_t seed, size_t count, const RuleMaker& rules);
// The given actions, on a launch of the flags. quiet: nothing of the
// child's reaches standard output and error (a sanitizer's report neither).
MonkeyReport ReplayActions(const Flags& launch, const std::vector<std::string>& actions, const RuleMaker& rules,
                           bool quiet);
// The shortest list of the failing run's actions found that fails the same
// way when replayed, at most maxReplays replays; replays counts them.
std::vector<std::string> ShrinkFailure(const Flags& launch, const MonkeyReport& failed, const RuleMaker& rules,
                                       int maxReplays, int& replays);
