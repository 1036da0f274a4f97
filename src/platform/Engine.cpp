#include "platform/Engine.h"

#include <future>

#include "platform/device/Device.h"
#include "platform/render/Renderer.h"
#include "platform/resources/PngCodec.h"
#include "platform/sound/Audio.h"
#include "platform/sound/MixerAudio.h"
#include "platform/storage/MemoryPreferenceStore.h"
#include "platform/storage/PreferenceFile.h"
#include "platform/storage/SqlitePreferenceStore.h"
#include "platform/time/Beside.h"
#include "platform/time/StartupTrace.h"
#include "platform/tween/Tweens.h"

namespace qv {
namespace {

// Decodes the picture at a resource path; none when there is none or it
// cannot be decoded (drawing it then decodes it again and says why).
std::optional<DecodedPicture> DecodeLaunchPicture(const std::string& path, const Resources& resources) {
  const auto file = path.empty() ? std::nullopt : resources.Locate(path, {".png"});
  if (!file) return std::nullopt;
  std::string problem;
  std::optional<RgbaPicture> pixels = DecodePngFile(*file, problem);
  if (!pixels) return std::nullopt;
  return DecodedPicture{path, std::move(*pixels)};
}

}  // namespace

Engine::Engine(const EngineOptions& options) : random(options.seed), ads(log, options.ads), options_(options) {
  if (options.quietLog) {
    log.SetEcho(false);
    log.SetCapture(true);
  }
  ads.SetVideoSeconds(options.adVideoSeconds);
  if (options.pinnedDate) wallClock.Pin(WallClock::EpochSeconds(*options.pinnedDate), &clock);
  device_ = std::make_unique<Device>(log, options.headless, options.language, options.dataDir);
  resources_ = std::make_unique<Resources>(
      log, options.resourcesDir.empty() ? Resources::BesideExecutable() : options.resourcesDir);
  // The preference file is opened and checked (on a first launch created and
  // synced to disk) on a thread of its own while the window opens; what it
  // had to say is told once it is open. For a window the picture it opens on
  // is decoded meanwhile too (opening a window on a display takes tens of
  // milliseconds): on a first launch the defaults choose it, so it is decoded
  // on another thread beside the file's making; otherwise the file's thread
  // decodes it once the file has said which skin is on.
  const std::filesystem::path prefsFile = device_->dataFolder() / "prefs.db";
  Log fileLog;
  fileLog.SetEcho(false);
  fileLog.SetCapture(true);
  std::future<std::unique_ptr<PreferenceStore>> store;
  if (options.memoryStore) {
    prefs_ = std::make_unique<MemoryPreferenceStore>();
  } else {
    std::promise<std::unique_ptr<PreferenceStore>> opened;
    store = opened.get_future();
    std::promise<std::optional<DecodedPicture>> decoded;
    launchPicture_ = decoded.get_future();
    const bool window = !options.headless && options.launchPicture;
    std::error_code unknown;
    const bool firstLaunch = !std::filesystem::exists(prefsFile, unknown) && !unknown;
    const bool decodedBeside = window && firstLaunch;
    if (decodedBeside) {
      pictureThread_ = RunBeside([this, decoded = std::move(decoded)]() mutable {
        const std::string picture = options_.launchPicture(MemoryPreferenceStore(), *resources_);
        decoded.set_value(DecodeLaunchPicture(picture, *resources_));
      });
    }
    preferenceThread_ = RunBeside([this, prefsFile, &fileLog, decodedBeside, pictureFromFile = window && !firstLaunch,
                                   opened = std::move(opened), decoded = std::move(decoded)]() mutable {
      std::unique_ptr<PreferenceStore> prefs = StoreOnFile(OpenPreferenceFile(prefsFile, fileLog), prefsFile, log);
      const std::string picture = pictureFromFile ? options_.launchPicture(*prefs, *resources_) : std::string();
      opened.set_value(std::move(prefs));  // fileLog and the store are the main thread's from here
      if (!decodedBeside) decoded.set_value(DecodeLaunchPicture(picture, *resources_));  // no picture: none
    });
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
  if (!renderer_->window()) launchPicture_ = {};  // nothing to show it in
  if (store.valid()) {
    prefs_ = store.get();
    for (const LogLine& line : fileLog.Captured()) log.Write(line.level, line.text);
    StartupMark("store-open");
  }
  if (options.traceSaves) prefs_->TraceCommits(&log);
}

Engine::~Engine() {
  if (preferenceThread_.joinable()) preferenceThread_.join();
  if (pictureThread_.joinable()) pictureThread_.join();
}

std::optional<DecodedPicture> Engine::TakeLaunchPicture() {
  if (!launchPicture_.valid()) return std::nullopt;
  return launchPicture_.get();  // a decode under way ends sooner than one begun now
}

void Engine::StartAfterFirstFrame() { audio_->Start(); }

}  // namespace qv
