/*
 * Reads the bot's command-line flags and decides which mode and player each game gets. Each reader
 * stores its value and returns false for one it does not accept. A mode or player left unset stays
 * empty, and the game's index then picks it in rotation, so a run of several games mixes them
 * without further flags.
 */
#include "app/BotOptions.h"

#include <cmath>

#include "app/ParseNumber.h"
#include "data/GameMode.h"

namespace {

constexpr int kModes = 3;
constexpr int kPlayers = 2;
constexpr int kDeepestSearch = 4;  // five columns and every value at each shot: deeper takes seconds a shot

}  // namespace

const char* BotModeName(int mode) {
  switch (mode) {
    case kClassicMode: return "classic";
    case kHardMode: return "hard";
    // Any number other than the first two modes reads as levels.
    default: return "levels";
  }
}

const char* BotPlayerName(BotPlayer player) { return player == BotPlayer::Strong ? "strong" : "random"; }

// The readers capture this object, so it must stay alive and in place for as long as they may be
// called.
void BotOptions::AddFlagReaders(FlagReaders& readers) {
  readers["--bot"] = [this](const std::string& v) { return ParseNumber(v, games) && games > 0; };
  readers["--bot-mode"] = [this](const std::string& v) {
    for (int m = 0; m < kModes; ++m) {
      if (v == BotModeName(m)) mode = m;
    }
    return mode.has_value();
  };
  readers["--bot-player"] = [this](const std::string& v) {
    if (v == "strong") player = BotPlayer::Strong;
    if (v == "random") player = BotPlayer::Random;
    return player.has_value();
  };
  readers["--bot-level"] = [this](const std::string& v) {
    int n = 0;
    // The level is assigned only once the number has passed the test, so 0 leaves the option as it
    // was.
    return ParseNumber(v, n) && n >= 1 && (level = n, true);
  };
  readers["--bot-aim"] = [this](const std::string& v) {
    return ParseNumber(v, aimSeconds) && std::isfinite(aimSeconds) && aimSeconds >= 0 && aimSeconds <= 60;
  };
  readers["--bot-shots"] = [this](const std::string& v) { return ParseNumber(v, maxShots) && maxShots >= 0; };
  readers["--bot-reload"] = [this](const std::string& v) { return ParseNumber(v, reloadEvery) && reloadEvery >= 0; };
  readers["--bot-depth"] = [this](const std::string& v) {
    return ParseNumber(v, depth) && depth >= 1 && depth <= kDeepestSearch;
  };
}

const char* BotOptions::Usage() {
  return "  --bot N               play N whole games headless, checking the game's rules every\n"
         "                        step; game i has seed S+i (see the README)\n"
         "  --bot-mode MODE       classic, hard or levels for every game (default: in turn)\n"
         "  --bot-player WHO      strong (a search) or random for every game (default: in turn)\n"
         "  --bot-level L         the level every level game plays (default: one drawn per game)\n"
         "  --bot-aim S           seconds of game time spent aiming each shot (default 0.5)\n"
         "  --bot-shots N         stop a game after N shots (default: play to its end)\n"
         "  --bot-reload K        quit and relaunch every K shots (default 20; 0 never)\n"
         "  --bot-depth D         shots the strong player looks ahead, 1 to 4 (default 2)\n";
}

// A chosen level outranks the mode flag, because only level games can use it. Otherwise the index
// cycles: games 0, 1 and 2 take the three modes and game 3 starts over.
int BotOptions::ModeOfGame(int64_t index) const {
  if (level) return kLevelMode;
  return mode ? *mode : static_cast<int>(index % kModes);
}

BotPlayer BotOptions::PlayerOfGame(int64_t index) const {
  if (player) return *player;
  // The player changes after each full round of modes: games 0 to 2 are strong, 3 to 5 random, 6
  // to 8 strong again. With neither mode, level nor player fixed, six games in a row cover each
  // pairing once.
  return (index / kModes) % kPlayers == 0 ? BotPlayer::Strong : BotPlayer::Random;
}
