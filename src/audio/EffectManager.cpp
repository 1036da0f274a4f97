/*
 * Shows the fireworks object and hides it again from a delayed call, which then runs the caller's
 * action.
 */
#include "audio/EffectManager.h"

#include <utility>

#include "platform/Engine.h"
#include "platform/tween/Tweens.h"

qv::Tween EffectManager::PlayFireworksDisplay(std::function<void()> call) {
  if (qv::GameObject* fireworks = m_FireEffect.get()) fireworks->SetActive(true);
  return engine().tweens().DelayedCall(
      kFireworksSeconds,
      [this, call = std::move(call)] {
        // Read again here, because the object may have gone during the wait.
        if (qv::GameObject* fireworks = m_FireEffect.get()) fireworks->SetActive(false);
        if (call) call();
      },
      this);
}

void EffectManager::StopFireworksDisplay() {
  if (qv::GameObject* fireworks = m_FireEffect.get()) fireworks->SetActive(false);
}
