#pragma once

#include <memory>
#include <utility>

#include "app/Flags.h"
#include "app/GameApp.h"
#include "app/ScratchFolder.h"

// The game a command line asks for, started: the engine built from the
// flags, the log's first lines (the seed, a pinned date), the stored keys of
// --pref, the scene, then the developer look and start. With the player's
// data in memory, the files the game writes (the game-over picture) go to a
// scratch folder that goes with the launch, so such a run leaves nothing.
// A run with --check or --monkey keeps the log lines for the checks; the
// monkey, which launches the game many times, does not echo them.
class GameLaunch {
 public:
  explicit GameLaunch(const Flags& flags);

  // False when the scene could not be loaded.
  bool booted() const { return booted_; }
  GameApp& app() { return *app_; }
  // The app handed on to an owner that outlives the launch (the browser's page).
  std::unique_ptr<GameApp> TakeApp() { return std::move(app_); }

 private:
  ScratchFolder scratch_;
  std::unique_ptr<GameApp> app_;
  bool booted_ = false;
};
