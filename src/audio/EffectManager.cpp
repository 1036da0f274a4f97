/*
 * Switches one fireworks object on and off around a delayed call that carries the caller's action
 * whether or not anything was shown.
 */
#include "audio/EffectManager.h"

#include <utility>

#include "data/GameDataManager.h"
#include "platform/Engine.h"
#include "platform/tween/Tweens.h"

qv::Tween EffectManager::PlayFireworksDisplay(std::function<void()> call) {
  // Reduced motion: no fireworks, but the display keeps its length and action.
  if (qv::GameObject* fireworks = m_FireEffect.get(); fireworks && !GameDataManager::Instance()->ReduceMotion()) {
    fireworks->SetActive(true);
  }
  return engine().tweens().DelayedCall(
      kFireworksSeconds,
      [this, call = std::move(call)] {
        // Looked up again rather than captured, since the object may be gone after the wait.
        if (qv::GameObject* fireworks = m_FireEffect.get()) fireworks->SetActive(false);
        if (call) call();
      },
      this);
}

void EffectManager::StopFireworksDisplay() {
  if (qv::GameObject* fireworks = m_FireEffect.get()) fireworks->SetActive(false);
}
