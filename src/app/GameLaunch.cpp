/*
 * Launches the game from parsed flags in a fixed order: options, log, stored preferences, boot,
 * and only after a successful boot the developer skin and start.
 */
#include "app/GameLaunch.h"

#include <cstdio>
#include <string>

#include "app/DeveloperSkin.h"
#include "app/DeveloperStart.h"
#include "app/PrefAssignment.h"

GameLaunch::GameLaunch(const Flags& flags) {
  qv::EngineOptions options = flags.ToEngineOptions();
  // A directory given by the flags is kept; only an empty one falls back to the scratch path.
  if (options.memoryStore && options.dataDir.empty()) options.dataDir = scratch_.path();
  app_ = std::make_unique<GameApp>(options);
  qv::Log& log = app_->engine().log;
  // The checks read every line from the first; the monkey's many launches
  // keep theirs to themselves.
  log.SetCapture(flags.check || flags.monkey);
  log.SetEcho(!flags.monkey);
  log.Info("seed " + std::to_string(options.seed));
  if (options.pinnedDate) {
    const qv::DateTime& d = *options.pinnedDate;
    char text[96];
    std::snprintf(text, sizeof text, "date %04d-%02d-%02dT%02d:%02d:%02d", d.year, d.month, d.day, d.hour, d.minute,
                  d.second);
    log.Info(std::string(text) + " (pinned, advancing with game time; local time is UTC)");
  }
  // Must precede Boot, whose launch screen already picks its picture from the preferences.
  ApplyPrefAssignments(flags.prefs, app_->engine().prefs());
  booted_ = app_->Boot();
  // On failure app_ still exists, with booted_ false.
  if (!booted_) return;
  if (flags.skin) ApplyDeveloperSkin(*flags.skin);
  if (flags.start) DeveloperStart::AddTo(app_->scene(), *flags.start);
}
