#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace qv::test {

// The kill loop through the real game: the executable plays a script of
// saves (shots that settle, the pause panel and its sound switch, a game
// lost to the continue offer and game over, home, the settings switches,
// skins bought in the store) with --trace-saves, and is killed (SIGKILL) at
// a random moment; the next launch goes on from whatever was left, through
// the unfinished-game pop-up when a board is stored. After every kill the
// file must hold one whole save: the last one that landed, or the one the
// kill met (SaveTrace); the coins, best score, owned skins, unlocked level
// and board must make sense together and with the check before: nothing
// owned is lost, and the coins (with what was bought) grow only by what the
// launch could have earned. Every few kills a new installation starts, so
// there are always skins left to buy.
struct KillLoopOptions {
  std::filesystem::path folder;  // where the installations live
  int kills = 0;
  std::uint32_t seed = 0;
  int killsPerInstall = 20;
};

struct KillLoopResult {
  int kills = 0;
  int launches = 0;
  int commits = 0;            // saves that landed, in all launches
  int killsAfterASave = 0;    // kills that came after the launch had saved
  int killsInFlight = 0;      // kills that met a save: its start logged, its landing not
  int killsWithABoard = 0;    // kills after which a board waited for the pop-up
  int skinsBought = 0;        // purchases found on file
  std::string finding;        // empty, or the first fault found, with the seed and the log's tail
};

KillLoopResult RunKillLoop(const KillLoopOptions& options);

// The script one launch plays.
std::string KillLoopScript();

}  // namespace qv::test
