#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "platform/scene/Handlers.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/TypeRegistry.h"

// The game put together: the engine's services, the reflection table and the
// named handlers, the scene and its loop. The executable, the headless runner,
// the test driver and the benchmarks all boot through here, so they run the
// same game. Parts are torn down in reverse: the scene before the engine.
class GameApp {
 public:
  explicit GameApp(const qv::EngineOptions& options);
  ~GameApp();

  // Registers every component type and handler and loads the scene file,
  // with the ad network's views over it; a window first shows the launch
  // screen.
  bool Boot(std::string_view scenePath = "Scenes/Main");

  // Runs frames until the app quits or the frame budget is spent.
  void Run(std::optional<int64_t> frames);
  // One frame: headless, one fixed step; in a window, the time since the
  // last frame (one fixed step with fixedSteps), then the rest of the
  // frame's share of the target rate slept away. False once the app quits.
  bool Frame();

  qv::Engine& engine() { return engine_; }
  qv::Scene& scene() { return *scene_; }
  qv::FrameLoop& loop() { return *loop_; }
  qv::SceneLoader& loader() { return *loader_; }
  const qv::Handlers& handlers() const { return handlers_; }

 private:
  // What the window shows while the scene is read and built: the background
  // the loading panel opens on, so the player sees the game at once and the
  // loading panel's first frame looks the same.
  void ShowLaunchScreen();

  qv::Engine engine_;
  qv::TypeRegistry types_;
  qv::Handlers handlers_;
  std::unique_ptr<qv::Scene> scene_;
  std::unique_ptr<qv::SceneLoader> loader_;
  std::unique_ptr<qv::FrameLoop> loop_;
  std::optional<uint64_t> lastFrame_;  // when the last windowed frame began, in performance ticks
};
