#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameApp.h"
#include "platform/ads/AdNetwork.h"
#include "platform/math/Vec2.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/time/WallClock.h"
#include "support/TestFiles.h"

struct DriverOptions {
  uint32_t seed = 1;
  // Keep the preferences on disk in a fresh temporary folder (removed with
  // the driver) instead of in memory, or in this folder when it is set.
  bool diskStore = false;
  std::filesystem::path dataDir;
  std::string scene = "Scenes/Main";
  // The resources folder the game reads; empty: the build's resources.
  std::filesystem::path resourcesDir;
  // Written into the store before the scene is loaded, as stored data a
  // player would bring.
  std::function<void(qv::PreferenceStore&)> storedData;
  // The player passed the age gate of the first launch (its stored key is
  // written before storedData), as on every launch after it; false: the
  // first launch asks for the age over the home screen.
  bool ageGatePassed = true;
  // Begins a game of this mode as soon as loading has finished, as the
  // developer start of the command line does.
  std::optional<int> startMode;
  // The device's language, as --lang gives it ("en", "zh-Hans", "zh-Hant").
  std::string language = "en";
  // The screen in pixels; the design canvas is 720 x 1280.
  int width = 720;
  int height = 1280;
  // The wall clock (daily counters, login days, analytics dates) pinned to
  // this moment, UTC and local alike, advancing with game time, as --date
  // does, so that every scenario repeats whatever the day it runs on;
  // std::nullopt reads the real clock.
  static constexpr qv::DateTime kDefaultDate{2026, 6, 15, 12, 0, 0};
  std::optional<qv::DateTime> date = kDefaultDate;
  // How the simulated ad network answers, as --ads does; headless every ad
  // plays out at once.
  qv::AdBehaviour ads = qv::AdBehaviour::Instant;
};

// Boots the real game headless, with a fixed step and a seed, and plays it:
// pointer presses in design units (origin at the canvas centre, y up) or in
// viewport fractions ((0,0) bottom-left), frames or seconds of game time, and
// reads of objects, components, stored keys and log lines.
class GameDriver {
 public:
  explicit GameDriver(DriverOptions options = {});
  ~GameDriver();
  GameDriver(const GameDriver&) = delete;
  GameDriver& operator=(const GameDriver&) = delete;

  bool booted() const { return booted_; }
  GameApp& app() { return *app_; }
  qv::Engine& engine() { return app_->engine(); }
  qv::Scene& scene() { return app_->scene(); }
  qv::PreferenceStore& prefs();
  const std::filesystem::path& dataDir() const { return dataDir_; }

  void RunFrames(int frames);
  void RunSeconds(double seconds);

  void Press(qv::Vec2 design);
  void Move(qv::Vec2 design);
  void Release();
  // Press, one frame, release, one frame.
  void Tap(qv::Vec2 design);
  qv::Vec2 ViewportToDesign(qv::Vec2 viewport);
  // Plays runner commands ("shoot 2\nsettle\ndump"); what they print (the
  // dump lines) followed by the error of a line that could not run, or the
  // parse error.
  std::string Play(std::string_view script);
  // The runner's shoot C and settle.
  void Shoot(int column);
  void Settle();

  qv::GameObject* Find(std::string_view path) { return scene().FindByPath(path); }
  template <class T>
  T* Get(std::string_view path) {
    qv::GameObject* object = Find(path);
    return object ? object->GetComponent<T>() : nullptr;
  }

  // Log lines of the run; HasError checks for an error line containing text.
  const std::vector<qv::LogLine>& log() { return engine().log.Captured(); }
  bool HasError(std::string_view text) { return engine().log.Contains(text); }
  // How many log lines contain the text (an analytics event raised twice
  // shows twice).
  int CountLines(std::string_view text);
  // The texts of the error lines logged so far, in order.
  std::vector<std::string> ErrorLines();

  // Draws the scene now and returns the picture (pixels of the screen size).
  qv::SpritePtr Capture();

 private:
  qv::Vec2 ToScreen(qv::Vec2 design);

  qv::test::TempFolder scratch_;  // the data folder unless the options name one
  std::filesystem::path dataDir_;
  std::unique_ptr<GameApp> app_;
  bool booted_ = false;
};
