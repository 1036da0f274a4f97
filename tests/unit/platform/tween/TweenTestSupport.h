#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

namespace qv::test {

inline EngineOptions HeadlessTweenOptions(uint32_t seed = 1) {
  EngineOptions options;
  options.headless = true;
  options.memoryStore = true;
  options.seed = seed;
  return options;
}

// An engine, a scene and the tweens, stepped the way the frame loop steps them.
struct TweenWorld {
  explicit TweenWorld(uint32_t seed = 1) : engine(HeadlessTweenOptions(seed)) {
    engine.log.SetEcho(false);
    engine.log.SetCapture(true);
  }

  // Steps of the clock's frame time (a float), or of another length.
  void Step(int steps = 1) { StepBy(engine.clock.deltaTime(), steps); }
  void StepBy(double seconds, int steps = 1) {
    for (int i = 0; i < steps; ++i) tweens.Update(seconds);
  }
  GameObject& Object(std::string name = "object", GameObject* parent = nullptr) {
    return scene.CreateObject(std::move(name), parent);
  }
  std::vector<std::string> ErrorLines() const {
    std::vector<std::string> lines;
    for (const LogLine& line : engine.log.Captured()) {
      if (line.level == LogLevel::Error) lines.push_back(line.text);
    }
    return lines;
  }

  Engine engine;
  Scene scene{engine};
  Tweens& tweens = engine.tweens();
};

// Names the cases of a table by their `name` field.
struct CaseName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& param) const {
    return param.param.name;
  }
};

// A fresh world per test that must log no errors.
class TweenTest : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(world.ErrorLines(), std::vector<std::string>{}); }

  TweenWorld world;
  Tweens& tweens = world.tweens;
};

}  // namespace qv::test
