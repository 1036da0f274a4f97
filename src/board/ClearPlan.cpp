/*
 * Works out from the board model alone which bricks sink, when each starts and how long to wait;
 * moving them is left to the caller.
 */
#include "board/ClearPlan.h"

#include <algorithm>

namespace ClearPlans {

ClearPlan BonusClear(const MergeBoard& board) {
  ClearPlan plan;
  plan.m_Wait = kBonusShortestWait;
  for (int column = 0; column < kMergeColumns; ++column) {
    const auto& cells = board[static_cast<size_t>(column)];
    for (int index = static_cast<int>(cells.size()) - 1; index >= 0; --index) {
      if (cells[static_cast<size_t>(index)].m_Number < 1) continue;  // the bonus brick stays
      const float delay = static_cast<float>(index) * kBonusDelayPerRow;
      // The latest start decides: index 4 starts at 0.4 seconds, so the wait is 0.9.
      plan.m_Wait = std::max(plan.m_Wait, delay + kBonusShortestWait);
      plan.m_Sinks.push_back({{column, index}, delay});
    }
  }
  return plan;
}

ClearPlan ContinueCut(const MergeBoard& board) {
  ClearPlan plan;
  for (int column = 0; column < kMergeColumns; ++column) {
    const int length = static_cast<int>(board[static_cast<size_t>(column)].size());
    // A column of five loses indexes 4 and 3; one of three or fewer loses nothing.
    for (int index = length - 1; index >= kContinueKeptRows; --index) plan.m_Sinks.push_back({{column, index}, 0});
  }
  plan.m_Wait = kContinueRiseSeconds;
  return plan;
}

}  // namespace ClearPlans
