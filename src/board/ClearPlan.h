#pragma once

#include <vector>

#include "board/MergePass.h"

// The two clears of the board's lower part, worked out on the merge pass's
// model of the board: which bricks sink out and with what start delay, and
// how long the board waits until the last has gone.

struct SinkOrder {
  CellPos m_Pos;
  float m_Delay = 0;  // seconds before the brick starts to sink
};

struct ClearPlan {
  // In the order the bricks leave their columns: each column bottom up, so
  // the positions above a brick stay valid while it is taken out.
  std::vector<SinkOrder> m_Sinks;
  float m_Wait = 0;  // seconds from the first sink until every sinking brick has gone
};

namespace ClearPlans {

// The bonus clear after a merge past the top value: the stack first rises
// back to the top, then every numbered brick sinks, a lower row a little
// later than the one above; the bonus bricks stay and slide to the top.
inline constexpr float kBonusRiseSeconds = 0.2f;
inline constexpr float kBonusShortestWait = 0.5f;
inline constexpr float kBonusDelayPerRow = 0.1f;
inline constexpr float kBonusSettleSeconds = 0.2f;  // the slide of the bonus bricks to the top
ClearPlan BonusClear(const MergeBoard& board);

// The continue: after a short wait the bricks below the top three of each
// column sink at once, then the stack rises back to the top.
inline constexpr int kContinueKeptRows = 3;
inline constexpr float kContinueWaitSeconds = 0.2f;
inline constexpr float kContinueRiseSeconds = 0.5f;
ClearPlan ContinueCut(const MergeBoard& board);

}  // namespace ClearPlans
