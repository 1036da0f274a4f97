#pragma once

#include <cstdint>

namespace qv {

// How a window frame turns the wall time that passed into fixed steps of
// 1/60 s (Clock::kStepSeconds). Time counts in whole ticks of 1/720000 s: a
// step is 12000 ticks and the frame of every common display (24, 30, 50, 60,
// 72, 75, 90, 120, 144, 240 Hz) a whole number of them, and each frame's
// measured time is rounded to the nearest tick. Sums never drift, and a
// measurement a rounding error off its display's frame (1/60 s read as
// 0.016666666 from a nanosecond counter) counts as that frame: a 60 Hz display
// runs one step every frame, never a 0-step frame followed by a 2-step one.
inline constexpr int64_t kStepTicksPerSecond = 720000;
inline constexpr int64_t kTicksPerStep = kStepTicksPerSecond / 60;
// At most this many steps a frame; a stall beyond that is dropped.
inline constexpr int kMaxStepsPerFrame = 4;

struct StepPlan {
  int steps = 0;             // fixed steps to run this frame
  int64_t carriedTicks = 0;  // time toward the next step, from 0 to kTicksPerStep - 1
};

// The steps of one frame: the carried time plus the elapsed seconds (none when
// negative or not a number), as whole steps, the rest carried. More than
// kMaxStepsPerFrame steps run kMaxStepsPerFrame and carry nothing; a paused
// app runs none and carries nothing, so it returns starting from zero.
StepPlan PlanSteps(double elapsedSeconds, int64_t carriedTicks, bool paused);

// The carried time in seconds.
inline double CarriedSeconds(const StepPlan& plan) {
  return static_cast<double>(plan.carriedTicks) / static_cast<double>(kStepTicksPerSecond);
}

}  // namespace qv
