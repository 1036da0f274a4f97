/*
 * Plays the bot's games one by one and turns each result into output. RunBotGames makes a single
 * scratch folder, then for each game fills a BotGameSetup from the command line's options, empties
 * the store inside that folder and hands the setup to PlayBotGame. A game that kept the rules
 * becomes one JSON line; the first that did not ends the loop with a command that replays it. Both
 * ways out of the loop pass through the removal of the folder and the summary.
 */
#include "app/BotRun.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "app/BotGame.h"
#include "app/Flags.h"
#include "data/GameMode.h"

namespace {

// A bot run without --date plays on this day, so that every run repeats.
constexpr qv::DateTime kBotDate{2026, 6, 15, 12, 0, 0};

// A folder of the run's own, in memory where the system has a memory-backed
// folder: a game saves dozens of times, and a disk's syncs would take most of
// the run's time (the bot checks what a save keeps, not the disk).
std::filesystem::path MakeScratchFolder(std::string& why) {
  // The calls that take an error_code report a failure instead of throwing, so a system without
  // /dev/shm simply falls through to the temporary directory.
  std::error_code error;
  const std::filesystem::path memory = "/dev/shm";
  const std::filesystem::path parent =
      std::filesystem::is_directory(memory, error) ? memory : std::filesystem::temp_directory_path(error);
  std::string pattern = (parent / "quorvex-bot-XXXXXX").string();
  // mkdtemp replaces the six X's in place, so the pattern has to be a writable string, and it
  // holds the real folder name afterwards.
  if (mkdtemp(pattern.data()) == nullptr) {
    why = "no scratch folder could be made in " + parent.string();
    return {};
  }
  return pattern;
}

std::string ReplayCommand(const BotGameSetup& setup, const BotOptions& options) {
  // The replay is a run of one game, whose index is 0, so this game's own seed goes in as --seed:
  // game 3 of a run with --seed 100 played with 103, and its replay says --seed 103. Mode and
  // player are spelled out because index 0 might take a different turn.
  std::string command = "quorvex --headless --bot 1 --seed " + std::to_string(setup.engine.seed) + " --bot-mode " +
                        BotModeName(setup.mode) + " --bot-player " + BotPlayerName(setup.player);
  // A level drawn from the seed is drawn again the same way.
  if (setup.level) command += " --bot-level " + std::to_string(*setup.level);
  command += " --bot-aim " + std::to_string(options.aimSeconds) + " --bot-depth " + std::to_string(options.depth) +
             " --bot-reload " + std::to_string(options.reloadEvery);
  // Left out at 0, which is the default; --bot-reload is written even at 0, because its default is
  // 20.
  if (options.maxShots > 0) command += " --bot-shots " + std::to_string(options.maxShots);
  return command;
}

nlohmann::ordered_json GameLine(int64_t index, const BotGameSetup& setup, const BotGameResult& result) {
  // An ordered_json keeps the keys in the order they are added; the plain json type would sort
  // them by name.
  nlohmann::ordered_json line;
  line["game"] = index;
  line["seed"] = setup.engine.seed;
  line["mode"] = BotModeName(setup.mode);
  line["level"] = result.level;
  line["player"] = BotPlayerName(setup.player);
  line["end"] = result.end;
  line["shots"] = result.shots;
  line["seconds"] = result.seconds;
  line["score"] = result.score;
  if (setup.mode == kLevelMode) line["clock"] = result.clock;
  line["topValue"] = result.topValue;
  line["reloads"] = result.reloads;
  return line;
}

}  // namespace

int RunBotGames(const Flags& flags, std::ostream& out, std::ostream& err) {
  std::string why;
  const std::filesystem::path scratch = MakeScratchFolder(why);
  if (scratch.empty()) {
    err << "quorvex: --bot: " << why << "\n";
    return 1;
  }
  const BotOptions& options = flags.bot;
  const qv::EngineOptions base = flags.ToEngineOptions();
  const auto began = std::chrono::steady_clock::now();
  int64_t shots = 0;
  double gameSeconds = 0;
  int exitCode = 0;
  int64_t played = 0;
  for (int64_t i = 0; i < options.games; ++i) {
    BotGameSetup setup;
    setup.engine = base;
    setup.engine.headless = true;
    setup.engine.seed = base.seed + static_cast<uint32_t>(i);
    setup.engine.pinnedDate = base.pinnedDate.value_or(kBotDate);
    setup.engine.dataDir = scratch / "store";
    setup.mode = options.ModeOfGame(i);
    setup.level = options.level;
    setup.player = options.PlayerOfGame(i);
    setup.options = options;
    std::error_code ignored;
    // The previous game left its data under this same path, and each game has to begin without it.
    std::filesystem::remove_all(setup.engine.dataDir, ignored);
    std::filesystem::create_directories(setup.engine.dataDir, ignored);

    const BotGameResult result = PlayBotGame(setup);
    ++played;
    shots += result.shots;
    gameSeconds += result.seconds;
    // A broken game is already counted in the summary's games and shots, but gets no JSON line.
    if (!result.broken.empty()) {
      err << "quorvex: bot game " << i << " seed " << setup.engine.seed << " step " << result.shots << " (frame "
          << result.frame << "): " << result.broken << "\n  replay: " << ReplayCommand(setup, options) << "\n";
      exitCode = 1;
      break;
    }
    // endl flushes, so a finished game's line is out before the next game starts.
    out << GameLine(i, setup, result).dump() << std::endl;
  }
  std::error_code ignored;
  std::filesystem::remove_all(scratch, ignored);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  err << "bot: " << played << " games, " << shots << " shots, " << static_cast<int64_t>(gameSeconds)
      << " s of game time in " << static_cast<int64_t>(wall) << " s; " << (exitCode == 0 ? "every rule kept" : "a rule broken")
      << "\n";
  return exitCode;
}
