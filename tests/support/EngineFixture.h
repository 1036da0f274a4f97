#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/Engine.h"
#include "platform/scene/Scene.h"

namespace qv::test {

// A headless engine with an in-memory store and an empty scene.
class EngineFixture : public ::testing::Test {
 protected:
  EngineFixture() : engine_(Options()), scene_(std::make_unique<Scene>(engine_)) {
    engine_.log.SetEcho(false);
    engine_.log.SetCapture(true);
  }

  static EngineOptions Options() {
    EngineOptions options;
    options.headless = true;
    options.memoryStore = true;
    options.language = "en";
    return options;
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
