#include "app/Monkey.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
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

// The players a run starts as, one chosen by the seed: between them every
// screen is a few taps away.
struct StartingPlayer {
  const char* who;
  std::vector<const char*> prefs;
};

const std::vector<StartingPlayer>& StartingPlayers() {
  static const std::vector<StartingPlayer> players = {
      {"a fresh install, at the age gate", {}},
      {"a player with coins to spend, the level mode still locked",
       {"userID=i:1", "COURSE=i:1", "MONEY=i:5000", "C_HARDUNLOCK=i:0"}},
      {"an unfinished game a shot from its end under the pop-up, the fifth game (the rating prompt)",
       {"userID=i:1", "COURSE=i:1", "MONEY=i:120", "GRADETIMERNEW=i:4", "BRICKCOUNT=i:7", "0=s:2:4:2:4:2:4:2"}},
      {"a player part-way through the levels",
       {"userID=i:1", "COURSE=i:1", "MONEY=i:800", "C_HARDUNLOCK=i:6", "GAMELEVEL=i:4", "LEVELCOURSE=i:1",
        "GAMEMODE=i:2"}},
      {"an unfinished game a merge from the 2048 milestone (a 64 shot under any of three columns)",
       {"userID=i:1", "COURSE=i:1", "MONEY=i:60", "BRICKCOUNT=i:15", "0=s:1024:512:256:128:64",
        "2=s:1024:512:256:128:64", "4=s:1024:512:256:128:64"}},
      {"a player past the age gate, the first game's tutorial still to do", {"userID=i:1"}},
  };
  return players;
}

// The wall clock a run is pinned to unless --date says otherwise, so that a
// failure replays on any day.
constexpr qv::DateTime kMonkeyDate{2026, 6, 15, 12, 0, 0};
constexpr const char* kMonkeyDateText = "2026-06-15T12:00:00";

// Replays a shrinking candidate this many times at most.
constexpr int kMaxReplays = 400;

// What a child's run reported: the actions it played, each as script lines,
// and how it ended.
struct PlayReport {
  std::vector<std::string> actions;
  bool passed = false;
  bool quit = false;    // the game quit before the last action
  bool loaded = true;
  std::optional<size_t> failedAt;  // the action during which it failed
  int64_t frames = 0;
  std::string reached;    // the panels seen open, by name
  std::string why;        // what failed
  std::string signature;  // the kind of failure, for the shrinking's "the same way"
};

// The runner's own lines: a verdict, or the head of the next action.
constexpr std::string_view kActionHead = "# action ";
constexpr std::string_view kVerdict = "#! ";

PlayReport ReadReport(const ChildOutcome& outcome) {
  PlayReport report;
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
        size_t at = 0;
        words >> at >> report.frames;
        report.failedAt = at;
        std::getline(words >> std::ws, report.why);
        // An error line fails the same way only as that same line.
        report.signature = report.why.starts_with("an error line") ? report.why : report.why.substr(0, report.why.find(':'));
      }
      continue;
    }
    if (line.starts_with(kActionHead) || report.actions.empty()) report.actions.emplace_back();
    report.actions.back() += line + "\n";
  }
  if (!ended || !outcome.clean()) {
    // A sanitizer stop or a crash: during the last action it began.
    report.passed = false;
    report.why = "the game ended with " + outcome.HowItEnded() + (ended ? " after its run" : "");
    report.signature = "crash " + outcome.HowItEnded();
    if (!report.failedAt) report.failedAt = report.actions.empty() ? 0 : report.actions.size() - 1;
  }
  return report;
}

// Launches the game, checks its rules after every frame and plays count
// actions from next, writing each to the report before it plays, then the
// verdict. An action begins with its head, "# action N", N counted in the
// monkey's run, so a shrunk list still tells where its actions came from.
int Play(const Flags& launchFlags, int report, size_t count, const std::function<std::string(GameApp&, size_t)>& next) {
  GameLaunch launch(launchFlags);
  if (!launch.booted()) {
    WriteAll(report, std::string(kVerdict) + "unloaded\n");
    return 1;
  }
  GameApp& app = launch.app();
  GameInvariants invariants(app);
  std::ostringstream dumps;
  ScriptRunner runner(app, dumps, StateDump());
  runner.CheckEveryFrame([&invariants] { return invariants.Check(); });
  const auto frame = [&app] { return std::to_string(app.engine().clock.frameCount()); };
  // Which screens the run reached, told at its end.
  std::set<std::string> reached;
  const auto tellReached = [&] {
    std::string names;
    for (const std::string& name : reached) names += (names.empty() ? "" : " ") + name;
    WriteAll(report, std::string(kVerdict) + "reached " + names + "\n");
  };
  for (size_t i = 0; i < count; ++i) {
    const std::string action = next(app, i);
    WriteAll(report, action);
    std::string error;
    const auto commands = ParseScript(action, error);
    if (!commands) {
      WriteAll(report, std::string(kVerdict) + "broken " + std::to_string(i) + " " + frame() + " a script line: " + error + "\n");
      return 0;
    }
    const bool ran = runner.Run(*commands, error);
    if (const GameUIManager* ui = app.scene().FindComponent<GameUIManager>(true)) {
      for (const GameShow* panel : ui->OpenPanels()) reached.insert(panel->gameObject().name());
    }
    if (ran) continue;
    tellReached();
    if (!runner.broken().empty()) {
      WriteAll(report, std::string(kVerdict) + "broken " + std::to_string(i) + " " + frame() + " " + runner.broken() + "\n");
    } else {
      WriteAll(report, std::string(kVerdict) + "quit " + frame() + "\n");
    }
    return 0;
  }
  tellReached();
  WriteAll(report, std::string(kVerdict) + "passed " + frame() + "\n");
  return 0;
}

PlayReport Replay(const Flags& launchFlags, const std::vector<std::string>& actions, bool quiet) {
  return ReadReport(RunInChild(
      [&](int report) {
        return Play(launchFlags, report, actions.size(), [&actions](GameApp&, size_t i) { return actions[i]; });
      },
      quiet));
}

// A word of a command line as a shell reads it back: quoted unless plain.
std::string ShellWord(const std::string& word) {
  const bool plain = !word.empty() && word.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                                             "0123456789_./:=@%+,-") == std::string::npos;
  if (plain) return word;
  std::string quoted = "'";
  for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// The command line that replays a run of these flags with the checks on:
// the monkey's own start (the data in memory, the seed, the date, the
// player) spelled out, then the words given, but the monkey's.
std::string ReplayCommand(const std::vector<std::string>& args, uint32_t seed, bool datePinned,
                          const StartingPlayer& player) {
  std::string line = "quorvex --headless --memory-store --seed " + std::to_string(seed);
  if (!datePinned) line += std::string(" --date ") + kMonkeyDateText;
  for (const char* pref : player.prefs) line += std::string(" --pref ") + ShellWord(pref);
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--headless" || arg == "--memory-store") continue;
    if (arg == "--monkey" || arg == "--seed") {
      ++i;
      continue;
    }
    line += " " + ShellWord(arg);
  }
  return line + " --check --script FILE";
}

std::string Seconds(std::chrono::steady_clock::time_point since) {
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
  char text[32];
  std::snprintf(text, sizeof text, "%.1f s", seconds);
  return text;
}

}  // namespace

int RunMonkey(const Flags& flags, const std::vector<std::string>& args) {
  const auto started = std::chrono::steady_clock::now();
  const uint32_t seed = flags.seed ? *flags.seed : std::random_device{}();
  const StartingPlayer& player = StartingPlayers()[seed % StartingPlayers().size()];
  Flags launchFlags = flags;
  launchFlags.seed = seed;
  if (!launchFlags.date) launchFlags.date = kMonkeyDate;
  // The player's keys first: a --pref given for the same key wins.
  std::vector<PrefAssignment> prefs;
  for (const char* text : player.prefs) {
    std::string unused;
    prefs.push_back(*PrefAssignment::Parse(text, unused));
  }
  prefs.insert(prefs.end(), flags.prefs.begin(), flags.prefs.end());
  launchFlags.prefs = std::move(prefs);

  const auto count = static_cast<size_t>(*flags.monkey);
  std::cerr << "monkey: seed " << seed << ", " << count << " actions, starting as " << player.who << std::endl;
  MonkeyActions hand(seed);
  const PlayReport run = ReadReport(RunInChild(
      [&](int report) {
        return Play(launchFlags, report, count, [&hand](GameApp& app, size_t i) {
          return std::string(kActionHead) + std::to_string(i + 1) + "\n" + hand.Next(app);
        });
      },
      true));
  if (!run.loaded) {
    std::cerr << "monkey: the game could not load" << std::endl;
    return 1;
  }
  const double gameMinutes = static_cast<double>(run.frames) * qv::Clock::kStepSeconds / 60;
  if (run.passed) {
    std::cerr << "monkey: seed " << seed << ": " << run.actions.size() << " actions" << (run.quit ? " (the game quit)" : "")
              << ", " << run.frames << " frames (" << static_cast<int>(gameMinutes) << " min of play), every rule held, in "
              << Seconds(started) << "; panels opened: " << run.reached << std::endl;
    return 0;
  }

  const size_t failedAt = *run.failedAt;
  std::cerr << "monkey: seed " << seed << " failed at action " << failedAt + 1 << " (frame " << run.frames
            << "): " << run.why << std::endl;
  std::vector<std::string> failing(run.actions.begin(),
                                   run.actions.begin() + static_cast<std::ptrdiff_t>(std::min(failedAt + 1, run.actions.size())));
  int replays = 0;
  const std::vector<std::string> shortest = ShrinkFailing<std::string>(
      failing,
      [&](const std::vector<std::string>& candidate) -> std::optional<size_t> {
        const PlayReport replay = Replay(launchFlags, candidate, true);
        if (replay.passed || replay.signature != run.signature) return std::nullopt;
        return *replay.failedAt + 1;
      },
      kMaxReplays, &replays);
  // Once more where the sanitizers may speak, for the failure as the shortest list gives it.
  const PlayReport confirmed = Replay(launchFlags, shortest, false);
  std::cerr << "monkey: shrunk to " << shortest.size() << " of " << failing.size() << " actions in " << replays
            << " replays, in " << Seconds(started) << "; it fails with: " << (confirmed.passed ? "nothing (it passed on the last replay)" : confirmed.why)
            << std::endl;

  std::cout << "# The monkey's seed " << seed << ", starting as " << player.who << ", failed at action "
            << failedAt + 1 << " of " << count << ":\n#   " << run.why << "\n# The shortest list of its actions that still fails ("
            << shortest.size() << "); save this as FILE and replay it with\n# replay: "
            << ReplayCommand(args, seed, flags.date.has_value(), player) << "\n";
  for (const std::string& action : shortest) std::cout << action;
  std::cout.flush();
  return 3;
}
