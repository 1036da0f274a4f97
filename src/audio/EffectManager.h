#pragma once

#include <functional>

#include "core/MonoSingleton.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

// The fireworks display: shown for a few seconds over the game, for a new
// best score and for a won level.
class EffectManager : public Toolkit::MonoSingleton<EffectManager> {
 public:
  static constexpr float kFireworksSeconds = 3;

  qv::Ref<qv::GameObject> m_FireEffect;  // inactive while not playing

  // Shows the fireworks; `kFireworksSeconds` later hides them and runs
  // `call` (when given), seen or not. A second display while one plays runs
  // beside it: the first to end hides the fireworks. With reduced motion on
  // the fireworks stay hidden; the wait and its action are the same. The wait is returned so
  // a caller can wait for it or end it; it ends with the manager.
  qv::Tween PlayFireworksDisplay(std::function<void()> call);
  // Hides the fireworks now; each display still ends, and runs its action,
  // at its own time.
  void StopFireworksDisplay();
};
