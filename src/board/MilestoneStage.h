#pragma once

#include <optional>

// The milestones of a classic or hard game: the panels for the first 2048,
// 4096 and 8192 on the board. The stage (kept with the unfinished game) says
// which has been shown: 0 none, 1 the 2048, 2 the 4096, 3 the 8192. Each opens
// once a game; a higher one may come first and then rules out the lower ones.
namespace MilestoneStage {

inline constexpr int kNone = 0;
inline constexpr int k2048Shown = 1;
inline constexpr int k4096Shown = 2;
inline constexpr int k8192Shown = 3;

struct Milestone {
  int m_Value = 0;  // the value the panel celebrates
  int m_NewStage = kNone;
};

// The milestone due for the largest value on the board at this stage, if any.
std::optional<Milestone> Due(int stage, int largestValue);

}  // namespace MilestoneStage
