#include "platform/time/StepPlan.h"

#include <algorithm>
#include <cmath>

#include "platform/time/Clock.h"

namespace qv {

static_assert(kTicksPerStep * 60 == kStepTicksPerSecond);
static_assert(Clock::kStepSeconds == 1.0 / 60.0, "a step is kTicksPerStep ticks");

StepPlan PlanSteps(double elapsedSeconds, int64_t carriedTicks, bool paused) {
  if (paused) return {};
  // Any time beyond a second is a stall dropped like a shorter one; the clamp
  // keeps the tick count finite and small.
  const double elapsed = elapsedSeconds > 0 ? std::min(elapsedSeconds, 1.0) : 0.0;
  const int64_t ticks = std::max<int64_t>(carriedTicks, 0) +
                        std::llround(elapsed * static_cast<double>(kStepTicksPerSecond));
  const int64_t steps = ticks / kTicksPerStep;
  if (steps > kMaxStepsPerFrame) return {kMaxStepsPerFrame, 0};
  return {static_cast<int>(steps), ticks % kTicksPerStep};
}

}  // namespace qv
