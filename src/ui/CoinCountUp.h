#pragma once

#include <functional>

#include "platform/scene/Component.h"
#include "platform/time/Routines.h"

// The pace of a panel's coin display counting up after a reward: the first
// coin at once, then one every 1/num s while the step says there are more, so
// a reward is counted in about a second whatever its size. A new count
// replaces a running one; the count ends with its owner.
class CoinCountUp {
 public:
  // False, with nothing started, when num sets no pace (0 or less).
  bool Start(qv::Component& owner, int num, std::function<bool()> step);
  void Stop();

 private:
  qv::Routines* m_Routines = nullptr;
  qv::RoutineId m_Routine = 0;
};
