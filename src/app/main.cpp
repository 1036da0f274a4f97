#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/BotRun.h"
#include "app/Flags.h"
#include "app/GameApp.h"
#include "app/GameInvariants.h"
#include "app/GameLaunch.h"
#include "app/Monkey.h"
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

  if (flags->monkey) return RunMonkey(*flags, std::vector<std::string>(argv + 1, argv + argc));

  // A SIGTERM, the window destroyed from outside or the X server gone quit
  // the game as closing its window does: saving first. (Before the window
  // opens: the display's handlers are installed with it.)
  qv::InstallQuitSignals();
  qv::InstallX11Exits();
  GameLaunch launch(*flags);
  if (!launch.booted()) return 1;
  GameApp& app = launch.app();
  qv::SetLastWords(&app.engine().log, [&app] { app.loop().Quit(); });
  struct LastWordsCleared {
    ~LastWordsCleared() { qv::SetLastWords(nullptr, {}); }
  } lastWordsCleared;  // before the app goes

  bool failed = false;  // the script stopped at a line it could not run
  bool broken = false;  // a rule of the game broke under --check
  if (script) {
    ScriptRunner runner(app, std::cout, StateDump(flags->prefs));
    if (!runner.Check(*script, error)) {
      std::fprintf(stderr, "quorvex: %s %s\n", flags->script.string().c_str(), error.c_str());
      return 2;
    }
    std::optional<GameInvariants> invariants;
    if (flags->check) {
      invariants.emplace(app);
      runner.CheckEveryFrame([&invariants] { return invariants->Check(); });
    }
    if (!runner.Run(*script, error)) {
      std::fprintf(stderr, "quorvex: %s %s\n", flags->script.string().c_str(), error.c_str());
      failed = true;
      broken = !runner.broken().empty();
    }
  } else {
#ifdef __EMSCRIPTEN__
    RunInPage(launch.TakeApp());  // never returns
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
  if (broken) return 3;
  return failed ? 2 : 0;
}
