#pragma once

#include <cstdint>

namespace qv {

// Game time. The game advances in fixed steps of 1/60 s; frame time, time
// since start and the step count all count in steps, so a run is exactly
// repeatable whatever the display rate.
class Clock {
 public:
  static constexpr double kStepSeconds = 1.0 / 60.0;

  float deltaTime() const { return static_cast<float>(kStepSeconds); }
  // Seconds of game time since start: the number of steps taken times the step.
  double time() const { return static_cast<double>(steps_) * kStepSeconds; }
  int64_t frameCount() const { return steps_; }
  void Advance() { ++steps_; }

  // The display rate the loop aims at; it does not change the step.
  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps > 0 ? fps : 60; }

 private:
  int64_t steps_ = 0;
  int targetFrameRate_ = 60;
};

}  // namespace qv
