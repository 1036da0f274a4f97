#include "board/MilestoneStage.h"

namespace MilestoneStage {

std::optional<Milestone> Due(int stage, int largestValue) {
  if (stage == kNone && largestValue == 2048) return Milestone{2048, k2048Shown};
  if (stage <= k2048Shown && largestValue == 4096) return Milestone{4096, k4096Shown};
  // As 4096 and 2048 do, 8192 opens once: at every stage up to the 4096's.
  if (stage <= k4096Shown && largestValue >= 8192) return Milestone{8192, k8192Shown};
  return std::nullopt;
}

}  // namespace MilestoneStage
