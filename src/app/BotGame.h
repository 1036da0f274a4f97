#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/BotOptions.h"
#include "platform/Engine.h"

// One game the bot plays, from the launch to its end.
struct BotGameSetup {
  qv::EngineOptions engine;  // headless, the game's seed, the store's folder (emptied before)
  int mode = 0;
  std::optional<int> level;  // level mode: this level; without it one drawn from the seed
  BotPlayer player = BotPlayer::Strong;
  BotOptions options;        // aiming time, shots, reloads, search depth
};

struct BotGameResult {
  int level = 0;      // the level played (level mode)
  std::string end;    // "won" (a level), "lost", or "shots" (stopped at the cap)
  int shots = 0;
  double seconds = 0;  // game time from the first shot's wait to the win or the loss
  int score = 0;
  double clock = 0;    // the level clock's seconds left at the end (below 0: it ran out)
  int topValue = 0;    // the largest brick the game made
  int reloads = 0;
  // A rule the game broke, and where: the shot it came after and the frame.
  std::string broken;
  int64_t frame = 0;
};

// Plays the game headless through the runner's commands (the shots, the
// clicks on the panels' buttons, quitting), as a player would, and checks
// the game's rules at every frame (BotChecks): five columns, the values, the
// score that never falls within a game, and the stored board after every
// save and reload.
BotGameResult PlayBotGame(const BotGameSetup& setup);
