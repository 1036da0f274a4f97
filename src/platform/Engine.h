#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <future>
#include <optional>
#include <string>
#include <thread>

#include "platform/ads/AdNetwork.h"
#include "platform/host/HostActivity.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/resources/SpritePixels.h"
#include "platform/time/Clock.h"
#include "platform/time/Random.h"
#include "platform/time/Routines.h"
#include "platform/time/WallClock.h"

namespace qv {

class Audio;
class Device;
class PreferenceStore;
class Renderer;
class Tweens;

enum class RendererKind { Software, Accelerated };

// How the engine is put together: the app picks these from its flags, tests
// from their fixtures.
struct EngineOptions {
  bool headless = false;           // no window, no sound
  // One fixed step a frame whatever the time, as headless (a paced script in
  // a window: the same game as headless, drawn and shown as it plays).
  bool fixedSteps = false;
  bool memoryStore = false;        // preferences in memory, never on disk
  // The log keeps its lines and prints none from the very start, so that a
  // test reads what the engine said as it was built (the preference file's line).
  bool quietLog = false;
  std::filesystem::path dataDir;   // where the preference store lives; empty: the per-user folder
  std::filesystem::path resourcesDir;  // empty: the resources folder beside the executable
  uint32_t seed = 1;
  std::string language;            // empty: the device's preferred language
  RendererKind renderer = RendererKind::Software;
  int windowWidth = 450;           // the window's size in pixels (portrait)
  int windowHeight = 800;
  // A window draws every frame, not only those in which something drawn
  // changed: what a frame costs when it is drawn, for measuring.
  bool redrawEveryFrame = false;
  // Each commit of the preference store is told in the log, with a digest of
  // what it leaves (PreferenceStore::TraceCommits): for checks from outside.
  bool traceSaves = false;
  // Pins the wall clock to this moment, taken as UTC and local time alike,
  // advancing with game time; empty: the real clock.
  std::optional<DateTime> pinnedDate;
  // How the simulated advertising network answers; a window's video lasts
  // videoSeconds (short, and skippable), a headless one plays out at once.
  AdBehaviour ads = AdBehaviour::Instant;
  float adVideoSeconds = 5;
  // The picture a window opens on, chosen from the stored preferences (the
  // defaults on a first launch): its resource path, or empty for none. With
  // a preference file it is asked off the main thread, which then decodes the
  // picture while the window opens (Engine::TakeLaunchPicture), so it reads
  // only what it is given.
  std::function<std::string(const PreferenceStore&, const Resources&)> launchPicture;
};

// A picture decoded off the main thread: its resource path and pixels.
struct DecodedPicture {
  std::string path;
  RgbaPicture pixels;
};

// The engine's services, built in the order they are declared here and torn
// down in reverse: the log first, since everything reports through it, and
// the renderer last, since it draws what the others hold.
class Engine {
 public:
  explicit Engine(const EngineOptions& options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  const EngineOptions& options() const { return options_; }

  Log log;
  WallClock wallClock;
  Clock clock;
  Random random;
  Input input;
  Routines routines{clock};
  HostActivity host{log};
  AdNetwork ads;

  Device& device() const { return *device_; }
  Resources& resources() const { return *resources_; }
  PreferenceStore& prefs() const { return *prefs_; }
  Tweens& tweens() const { return *tweens_; }
  Audio& audio() const { return *audio_; }
  Renderer& renderer() const { return *renderer_; }

  // What the first frame does not need, started once it is out: sound.
  void StartAfterFirstFrame();
  // The launch picture decoded while the window opened, given once, waiting
  // for a decode still under way; none when headless, with the preferences
  // in memory only or when it could not be decoded (the caller then decodes
  // it itself).
  std::optional<DecodedPicture> TakeLaunchPicture();

 private:
  EngineOptions options_;
  std::unique_ptr<Device> device_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<PreferenceStore> prefs_;
  std::unique_ptr<Tweens> tweens_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<Renderer> renderer_;
  std::thread preferenceThread_;  // opens the preference file, then decodes a later launch's picture
  std::thread pictureThread_;     // decodes a first launch's picture, beside the file's making
  std::future<std::optional<DecodedPicture>> launchPicture_;
};

}  // namespace qv
