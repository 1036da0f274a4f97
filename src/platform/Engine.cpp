#include "platform/Engine.h"

#include "platform/device/Device.h"
#include "platform/render/Renderer.h"
#include "platform/sound/Audio.h"
#include "platform/sound/MixerAudio.h"
#include "platform/storage/MemoryPreferenceStore.h"
#include "platform/storage/SqlitePreferenceStore.h"
#include "platform/time/StartupTrace.h"
#include "platform/tween/Tweens.h"

namespace qv {

Engine::Engine(const EngineOptions& options) : random(options.seed), options_(options) {
  if (options.pinnedDate) wallClock.Pin(WallClock::EpochSeconds(*options.pinnedDate), &clock);
  device_ = std::make_unique<Device>(log, options.headless, options.language, options.dataDir);
  resources_ = std::make_unique<Resources>(
      log, options.resourcesDir.empty() ? Resources::BesideExecutable() : options.resourcesDir);
  if (options.memoryStore) {
    prefs_ = std::make_unique<MemoryPreferenceStore>();
  } else {
    prefs_ = OpenPreferenceStore(device_->dataFolder() / "prefs.db", log);
  }
  StartupMark("store-open");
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
}

Engine::~Engine() = default;

void Engine::StartAfterFirstFrame() { audio_->Start(); }

}  // namespace qv
