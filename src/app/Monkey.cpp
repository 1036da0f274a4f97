#include "app/Monkey.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>
#include <random>

#include "app/MonkeyRun.h"
#include "platform/time/Clock.h"

namespace {

// The players a run starts as, one chosen by the seed: between them every
// screen is a few taps away.
struct StartingPlayer {
  const char* who;
  std::vector<const char*> prefs;
  std::optional<int> start;  // a developer start: the stored board played at once, not offered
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
      {"a game a shot from the 2048 milestone (a 64 under the first, middle or last column)",
       {"userID=i:1", "COURSE=i:1", "MONEY=i:60", "BRICKCOUNT=i:15", "0=s:1024:512:256:128:64",
        "2=s:1024:512:256:128:64", "4=s:1024:512:256:128:64"},
       0},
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
  if (player.start) line += " --start " + std::to_string(*player.start);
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
  Flags launch = flags;
  launch.seed = seed;
  if (!launch.date) launch.date = kMonkeyDate;
  // The player's keys first: a --pref given for the same key wins.
  std::vector<PrefAssignment> prefs;
  for (const char* text : player.prefs) {
    std::string unused;
    prefs.push_back(*PrefAssignment::Parse(text, unused));
  }
  prefs.insert(prefs.end(), flags.prefs.begin(), flags.prefs.end());
  launch.prefs = std::move(prefs);
  if (!launch.start) launch.start = player.start;

  const auto count = static_cast<size_t>(*flags.monkey);
  std::cerr << "monkey: seed " << seed << ", " << count << " actions, starting as " << player.who << std::endl;
  const MonkeyReport run = PlayRandomActions(launch, seed, count, GameRules);
  if (!run.loaded) {
    std::cerr << "monkey: the game could not load" << std::endl;
    return 1;
  }
  if (run.passed) {
    const auto minutes = static_cast<int>(static_cast<double>(run.frames) * qv::Clock::kStepSeconds / 60);
    std::cerr << "monkey: seed " << seed << ": " << run.actions.size() << " actions" << (run.quit ? " (the game quit)" : "")
              << ", " << run.frames << " frames (" << minutes << " min of play), every rule held, in " << Seconds(started)
              << "; panels opened: " << run.reached << std::endl;
    return 0;
  }

  const size_t failedAt = *run.failedAt;
  std::cerr << "monkey: seed " << seed << " failed at action " << failedAt + 1 << " (frame " << run.frames
            << "): " << run.why << std::endl;
  int replays = 0;
  const std::vector<std::string> shortest = ShrinkFailure(launch, run, GameRules, kMaxReplays, replays);
  // Once more where the sanitizers may speak, for the failure as the shortest list gives it.
  const MonkeyReport confirmed = ReplayActions(launch, shortest, GameRules, false);
  std::cerr << "monkey: shrunk to " << shortest.size() << " of " << failedAt + 1 << " actions in " << replays
            << " replays, in " << Seconds(started) << "; replayed, it fails with: "
            << (confirmed.passed ? "nothing (it passed)" : confirmed.why) << std::endl;

  std::cout << "# The monkey's seed " << seed << ", starting as " << player.who << ", failed at action " << failedAt + 1
            << " of " << count << ":\n#   " << run.why << "\n# The shortest list of its actions that still fails ("
            << shortest.size() << "); save this as FILE and replay it with\n# replay: "
            << ReplayCommand(args, seed, flags.date.has_value(), player) << "\n";
  for (const std::string& action : shortest) std::cout << action;
  std::cout.flush();
  return 3;
}
