#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/BotRun.h"
#include "app/DeveloperSkin.h"
#include "app/DeveloperStart.h"
#include "app/Flags.h"
#include "app/GameApp.h"
#include "app/PrefAssignment.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "app/StateDump.h"
#include "platform/device/QuitRequest.h"
#include "platform/device/X11Exits.h"
#include "platform/render/Renderer.h"
#include "platform/time/StartupTrace.h"
#ifdef __EMSCRIPTEN__
#include "app/web/PageLoop.h"
#endif

int main(int argc, char** argv) {
  qv::StartupMark("main");
  std::string error;
  const auto flags = Flags::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!flags) {
    std::fprintf(stderr, "quorvex: %s\n%s", error.c_str(), Flags::Usage());
    return 2;
  }
  if (flags->help) {
    std::fputs(Flags::Usage(), stdout);
    return 0;
  }
  if (flags->bot.games > 0) return RunBotGames(*flags, std::cout, std::cerr);
  // The whole script is read before the game starts: a mistake on its last
  // line must not leave a half-played run behind.
  std::optional<std::vector<ScriptCommand>> script;
  if (!flags->script.empty()) {
    script = LoadScript(flags->script, error);
    if (!script) {
      std::fprintf(stderr, "quorvex: %s\n", error.c_str());
      return 2;
    }
  }

  // A SIGTERM, the window destroyed from outside or the X server gone quit
  // the game as closing its window does: saving first.
  qv::InstallQuitSignals();
  qv::InstallX11Exits();
  const qv::EngineOptions options = flags->ToEngineOptions();
  auto owned = std::make_unique<GameApp>(options);  // handed to the page in the browser build
  GameApp& app = *owned;
  qv::SetLastWords(&app.engine().log, [&app] { app.loop().Quit(); });
  struct LastWordsCleared {
    ~LastWordsCleared() { qv::SetLastWords(nullptr, {}); }
  } lastWordsCleared;  // before the app goes
  app.engine().log.Info("seed " + std::to_string(options.seed));
  if (options.pinnedDate) {
    const qv::DateTime& d = *options.pinnedDate;
    char text[96];
    std::snprintf(text, sizeof text, "date %04d-%02d-%02dT%02d:%02d:%02d", d.year, d.month, d.day, d.hour, d.minute,
                  d.second);
    app.engine().log.Info(std::string(text) + " (pinned, advancing with game time; local time is UTC)");
  }
  ApplyPrefAssignments(flags->prefs, app.engine().prefs());
  if (!app.Boot()) return 1;
  if (flags->skin) ApplyDeveloperSkin(*flags->skin);
  if (flags->start) DeveloperStart::AddTo(app.scene(), *flags->start);

  bool failed = false;  // the script stopped at a line it could not run
  if (script) {
    ScriptRunner runner(app, std::cout, StateDump(flags->prefs));
    if (!runner.Check(*script, error)) {
      std::fprintf(stderr, "quorvex: %s %s\n", flags->script.string().c_str(), error.c_str());
      return 2;
    }
    if (!runner.Run(*script, error)) {
      std::fprintf(stderr, "quorvex: %s %s\n", flags->script.string().c_str(), error.c_str());
      failed = true;
    }
  } else {
#ifdef __EMSCRIPTEN__
    RunInPage(std::move(owned));  // never returns
#else
    app.Run(flags->frames);
#endif
  }

  // A script stopped by a line it could not run still leaves its last frame:
  // the picture of what the click met.
  if (!flags->screenshot.empty()) {
    app.loop().Render();
    if (!app.engine().renderer().SavePng(flags->screenshot) && !failed) return 1;
  }
  return failed ? 2 : 0;
}
