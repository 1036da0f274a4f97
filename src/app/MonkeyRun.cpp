/*
 * Plays lists of script actions on a fresh launch in a child process, and turns the text the child
 * writes back into a MonkeyReport. Random runs and replays share Play, which asks a callback for
 * the next action: one made from the game as it stands, or one taken from a list. In the parent,
 * ReadReport rebuilds the actions and the verdict from that text. ShrinkFailure replays shorter
 * candidates the same way and compares signatures.
 */
#include "app/MonkeyRun.h"

#include <memory>
#include <set>
#include <sstream>
#include <string_view>

#include "app/ChildRun.h"
#include "app/GameInvariants.h"
#include "app/GameLaunch.h"
#include "app/MonkeyActions.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "app/ShrinkFailing.h"
#include "ui/GameShow.h"
#include "ui/GameUIManager.h"

namespace {

// The report's own lines: the head of the next action, and a verdict.
constexpr std::string_view kActionHead = "# action ";
constexpr std::string_view kVerdict = "#! ";

// Reads the report line by line: verdict lines set the fields, and the others are collected as the
// script text of the actions. The text may stop anywhere, since a child that dies leaves only what
// it had written by then.
MonkeyReport ReadReport(const ChildOutcome& outcome) {
  MonkeyReport report;
  std::istringstream lines(outcome.report);
  bool ended = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(kVerdict)) {
      ended = true;
      std::istringstream words(line.substr(kVerdict.size()));
      std::string verdict;
      words >> verdict;
      if (verdict == "unloaded") report.loaded = false;
      if (verdict == "reached") std::getline(words >> std::ws, report.reached);
      if (verdict == "passed" || verdict == "quit") {
        report.passed = true;
        report.quit = verdict == "quit";
        words >> report.frames;
      }
      if (verdict == "broken") {
        // "broken 4 310 some rule: detail" gives failedAt 4, frames 310 and the rest of the line
        // as why. The signature is then "some rule"; a text without a colon is kept whole, as find
        // returns npos.
        size_t at = 0;
        words >> at >> report.frames;
        report.failedAt = at;
        std::getline(words >> std::ws, report.why);
        // A rule fails the same way whatever it saw; an error line only as
        // that same line.
        report.signature =
            report.why.starts_with("an error line") ? report.why : report.why.substr(0, report.why.find(':'));
      }
      continue;
    }
    // A head line opens a new action and stays in its text, so a replayed action still splits off
    // here. The empty check gives a first line without a head an action to go into.
    if (line.starts_with(kActionHead) || report.actions.empty()) report.actions.emplace_back();
    report.actions.back() += line + "\n";
  }
  // Both checks are needed: the launch is torn down after the verdict is written, so a child can
  // report a pass and still end badly.
  if (!ended || !outcome.clean()) {
    // A sanitizer stop or a crash: during the last action the child began.
    report.passed = false;
    report.why = "the game ended with " + outcome.HowItEnded();
    report.signature = "crash " + outcome.HowItEnded();
    // Actions are written before they are played, so the last one listed was under way. An index
    // from a "broken" verdict is kept.
    if (!report.failedAt) report.failedAt = report.actions.empty() ? 0 : report.actions.size() - 1;
  }
  return report;
}

// In the child: launches the game, checks the rule after every frame and
// plays count actions from next, writing each to the report before it
// plays (a crash then still tells what it was playing), then the screens
// reached and the verdict.
int Play(const Flags& launchFlags, const RuleMaker& rules, int report, size_t count,
         const std::function<std::string(GameApp&, size_t)>& next) {
  GameLaunch launch(launchFlags);
  if (!launch.booted()) {
    WriteAll(report, std::string(kVerdict) + "unloaded\n");
    return 1;
  }
  GameApp& app = launch.app();
  std::ostringstream dumps;
  ScriptRunner runner(app, dumps, StateDump());
  // Set before the first action, so the frames of every action run under the rule.
  runner.CheckEveryFrame(rules(app));
  std::set<std::string> reached;
  // Writes the panels reached ahead of the verdict. It returns 0 for a broken rule too, because
  // ReadReport puts the way the child ended in place of the rule's text when the outcome is not
  // clean.
  const auto verdict = [&](const std::string& text) {
    std::string names;
    for (const std::string& name : reached) names += (names.empty() ? "" : " ") + name;
    WriteAll(report, std::string(kVerdict) + "reached " + names + "\n" + std::string(kVerdict) + text + "\n");
    return 0;
  };
  const auto frame = [&app] { return std::to_string(app.engine().clock.frameCount()); };
  for (size_t i = 0; i < count; ++i) {
    const std::string action = next(app, i);
    WriteAll(report, action);
    std::string error;
    const auto commands = ParseScript(action, error);
    if (!commands) return verdict("broken " + std::to_string(i) + " " + frame() + " a script line: " + error);
    const bool ran = runner.Run(*commands, error);
    if (const GameUIManager* ui = app.scene().FindComponent<GameUIManager>(true)) {
      for (const GameShow* panel : ui->OpenPanels()) reached.insert(panel->gameObject().name());
    }
    const std::string failed = "broken " + std::to_string(i) + " " + frame() + " ";
    // The order matters: a broken rule comes first so that its own text makes the signature, and
    // quitting comes last so that a failure in the action that quits the game is not reported as a
    // pass.
    if (!runner.broken().empty()) return verdict(failed + runner.broken());
    if (!ran) return verdict(failed + "a script line the game could not run: " + error);
    if (app.loop().quitting()) return verdict("quit " + frame());
  }
  return verdict("passed " + frame());
}

}  // namespace

FrameRule GameRules(GameApp& app) {
  // A std::function must be copyable, so the checker is held by a shared_ptr; copies of the rule
  // use the same GameInvariants.
  auto invariants = std::make_shared<GameInvariants>(app);
  return [invariants] { return invariants->Check(); };
}

MonkeyReport PlayRandomActions(const Flags& launch, uint32_t seed, size_t count, const RuleMaker& rules) {
  return ReadReport(RunInChild(
      [&](int report) {
        // The generator lives in the child for the whole run, and each action is made only after
        // the one before it has played. Heads count from 1, while the verdict's index counts from
        // 0.
        MonkeyActions hand(seed);
        return Play(launch, rules, report, count, [&hand](GameApp& app, size_t i) {
          return std::string(kActionHead) + std::to_string(i + 1) + "\n" + hand.Next(app);
        });
      },
      true));
}

MonkeyReport ReplayActions(const Flags& launch, const std::vector<std::string>& actions, const RuleMaker& rules,
                           bool quiet) {
  return ReadReport(RunInChild(
      [&](int report) {
        return Play(launch, rules, report, actions.size(), [&actions](GameApp&, size_t i) { return actions[i]; });
      },
      quiet));
}

std::vector<std::string> ShrinkFailure(const Flags& launch, const MonkeyReport& failed, const RuleMaker& rules,
                                       int maxReplays, int& replays) {
  // What came after the failing action played no part in it.
  const size_t needed = std::min(*failed.failedAt + 1, failed.actions.size());
  // With failedAt 4 and nine actions, the first five are kept. The min covers a child that died
  // before any action, where failedAt is 0 and the list is empty.
  std::vector<std::string> actions(failed.actions.begin(), failed.actions.begin() + static_cast<std::ptrdiff_t>(needed));
  return ShrinkFailing<std::string>(
      std::move(actions),
      [&](const std::vector<std::string>& candidate) -> std::optional<size_t> {
        const MonkeyReport replay = ReplayActions(launch, candidate, rules, true);
        // A candidate that fails in some other way is turned down, so shrinking cannot drift to a
        // different failure.
        if (replay.passed || replay.signature != failed.signature) return std::nullopt;
        // An index becomes a count: failing at index 2 means the first three actions were enough.
        return *replay.failedAt + 1;
      },
      maxReplays, &replays);
}
