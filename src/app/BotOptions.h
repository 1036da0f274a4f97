#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

// How the bot plays: well (a search over the five columns) or badly (a
// column at random).
enum class BotPlayer { Strong, Random };

// The bot's part of the command line (--bot and the --bot-... flags).
struct BotOptions {
  int64_t games = 0;                // --bot N: whole games to play; 0 no bot
  std::optional<int> mode;          // --bot-mode: one mode for every game; else they take turns
  std::optional<BotPlayer> player;  // --bot-player: one player for every game; else they take turns
  std::optional<int> level;         // --bot-level: the level every level game plays; else one drawn per game
  double aimSeconds = 0.5;          // --bot-aim: game time spent aiming before each shot
  int maxShots = 0;                 // --bot-shots: a game stops after this many shots; 0 never
  int reloadEvery = 20;             // --bot-reload: quit and relaunch every this many shots; 0 never
  int depth = 2;                    // --bot-depth: shots the strong player looks ahead

  using FlagReaders = std::map<std::string, std::function<bool(const std::string&)>>;
  // Adds a reader for each of the bot's valued flags to the command line's table.
  void AddFlagReaders(FlagReaders& readers);
  static const char* Usage();

  // The mode and the player of game `index` of the run.
  int ModeOfGame(int64_t index) const;
  BotPlayer PlayerOfGame(int64_t index) const;
};

const char* BotModeName(int mode);
const char* BotPlayerName(BotPlayer player);
