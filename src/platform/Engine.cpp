#include "platform/Engine.h"

#include <future>

#include "platform/device/Device.h"
#include "platform/render/Renderer.h"
#include "platform/sound/Audio.h"
#include "platform/sound/MixerAudio.h"
#include "platform/storage/MemoryPreferenceStore.h"
#include "platform/storage/PreferenceFile.h"
#include "platform/storage/SqlitePreferenceStore.h"
#include "platform/time/StartupTrace.h"
#include "platform/tween/Tweens.h"

namespace qv {

Engine::Engine(const EngineOptions& options) : random(options.seed), options_(options) {
  if (options.pinnedDate) wallClock.Pin(WallClock::EpochSeconds(*options.pinnedDate), &clock);
  device_ = std::make_unique<Device>(log, options.headless, options.language, options.dataDir);
  resources_ = std::make_unique<Resources>(
      log, options.resourcesDir.empty() ? Resources::BesideExecutable() : options.resourcesDir);
  // The preference file is opened and checked (on a first launch created and
  // synced to disk) on a thread of its own while the window opens; what it
  // had to say is told once it is open, then the store is made on it here.
  const std::filesystem::path prefsFile = device_->dataFolder() / "prefs.db";
  Log fileLog;
  fileLog.SetEcho(false);
  fileLog.SetCapture(true);
  std::future<SqliteDb> file;
  if (options.memoryStore) {
    prefs_ = std::make_unique<MemoryPreferenceStore>();
  } else {
    file = std::async(std::launch::async, [&prefsFile, &fileLog] { return OpenPreferenceFile(prefsFile, fileLog); });
  }
  tweens_ = std::make_unique<Tweens>(log, random);
  if (options.headless) {
    audio_ = std::make_unique<SilentAudio>();
  } else {
    audio_ = std::make_unique<MixerAudio>(log, *resources_);
  }
  renderer_ = std::make_unique<Renderer>(log, *resources_, options);
  const Vec2 screen = renderer_->outputSize();
  input.SetScreenSize(screen);
  device_->SetScreenSize(screen);
  StartupMark("window-open");
  if (file.valid()) {
    SqliteDb db = file.get();
    for (const LogLine& line : fileLog.Captured()) log.Write(line.level, line.text);
    prefs_ = StoreOnFile(std::move(db), prefsFile, log);
    StartupMark("store-open");
  }
}

Engine::~Engine() = default;

void Engine::StartAfterFirstFrame() { audio_->Start(); }

}  // namespace qv
