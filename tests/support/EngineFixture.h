#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/Engine.h"
#include "platform/scene/Scene.h"

namespace qv::test {

// A headless engine's options with an in-memory store, reading resources from
// the folder given (the build's resources when none).
inline EngineOptions HeadlessOptions(const std::filesystem::path& resources = {}) {
  EngineOptions options;
  options.headless = true;
  options.memoryStore = true;
  options.language = "en";
  options.resourcesDir = resources;
  return options;
}

// A headless engine with an in-memory store and an empty scene, reading
// resources from the folder given (the build's resources when none).
class EngineFixture : public ::testing::Test {
 protected:
  explicit EngineFixture(const std::filesystem::path& resources = {})
      : engine_(HeadlessOptions(resources)), scene_(std::make_unique<Scene>(engine_)) {
    engine_.log.SetEcho(false);
    engine_.log.SetCapture(true);
  }

  // One step as the frame loop runs it, without widget events or drawing.
  void Step() {
    engine_.clock.Advance();
    scene_->RunFrameCalls();
    engine_.routines.Update();
    engine_.input.EndStep();
    scene_->FlushDestroys();
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) Step();
  }

  Engine engine_;
  std::unique_ptr<Scene> scene_;
};

}  // namespace qv::test
