#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/BotOptions.h"
#include "app/PrefAssignment.h"
#include "platform/Engine.h"
#include "skins/SkinType.h"

// The command line of the game and of the headless runner.
struct Flags {
  bool help = false;
  bool headless = false;
  std::optional<int64_t> frames;          // quit after this many frames
  std::filesystem::path screenshot;       // write the last frame here as PNG
  std::filesystem::path dataDir;          // where the preference store lives
  std::optional<uint32_t> seed;
  std::string language;                   // en, zh-Hans or zh-Hant
  qv::RendererKind renderer = qv::RendererKind::Software;
  int width = 450;
  int height = 800;
  bool redrawEveryFrame = false;          // --redraw always
  std::filesystem::path script;           // headless runner: the commands to play
  bool paced = false;                     // the script played in a window, drawn and paced at 60 Hz
  std::vector<PrefAssignment> prefs;      // stored keys written before start-up
  std::optional<int> start;               // developer start: the mode of a game begun after loading
  std::optional<qv::DateTime> date;       // the wall clock pinned here (UTC = local), advancing with game time
  std::optional<SkinType> skin;           // developer look: this skin owned and applied for the run
  std::optional<qv::AdBehaviour> ads;     // the simulated ad network; default by window or headless
  bool traceSaves = false;                // log every commit of the preference store with a digest
  BotOptions bot;                         // --bot: whole games played by the bot
  bool memoryStore = false;               // the player's data in memory only: a fresh install, nothing written
  bool check = false;                     // a script's run checks the game's invariants after every frame
  std::optional<int64_t> monkey;          // random actions to play, the invariants checked every frame

  // Reads the arguments; on a mistake, the message to show and nothing else.
  static std::optional<Flags> Parse(const std::vector<std::string>& args, std::string& error);
  static const char* Usage();
  // Reads a --date value, YYYY-MM-DDTHH:MM:SS naming a real moment from the
  // year 1970 on; on a mistake, why, and nothing else.
  static std::optional<qv::DateTime> ParseDate(const std::string& text, std::string& reason);

  qv::EngineOptions ToEngineOptions() const;
};
