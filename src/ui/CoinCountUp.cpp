/*
 * Runs a step at once and then repeats it at an interval set by num, one run at a time.
 */
#include "ui/CoinCountUp.h"

#include <utility>

#include "platform/Engine.h"

bool CoinCountUp::Start(qv::Component& owner, int num, std::function<bool()> step) {
  Stop();
  // Keeps zero out of the division below, where 50 gives a step every 0.02 seconds.
  if (num <= 0) return false;
  m_Routines = &owner.engine().routines;
  if (step()) m_Routine = m_Routines->Every(1.0f / static_cast<float>(num), std::move(step), &owner);
  return true;
}

void CoinCountUp::Stop() {
  if (m_Routines) m_Routines->Stop(m_Routine);
  m_Routine = 0;
}
