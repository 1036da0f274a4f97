/*
 * Moves the object with a tween and buzzes the device, each behind its own stored setting, read at
 * every call.
 */
#include "audio/ShakeManager.h"

#include "data/GameDataManager.h"
#include "platform/Engine.h"
#include "platform/device/Device.h"
#include "platform/tween/Tweens.h"

namespace {

// Ten kicks over the whole shake, however long it is.
constexpr float kShakeVibrations = 10;
constexpr float kShakeRandomness = 90;

}  // namespace

void ShakeManager::OnCreate() {
  MonoSingleton::OnCreate();
  // Taken once, at creation, so a shake that starts while another has the object off-centre cannot
  // shift the rest position.
  m_DefPos = gameObject().localPosition();
}

void ShakeManager::DoShake() {
  ScreenShake();
  PhoneShake();
}

void ShakeManager::ScreenShake() {
  // Reduced motion: the board stays where it rests.
  if (GameDataManager::Instance()->ReduceMotion()) return;
  // Turns the total into a rate: a 0.5 s shake gives 10 / 0.5 = 20 kicks a second, and an unset
  // time gives 0 instead of a division by zero.
  const int kicksPerSecond = m_ShakeTime > 0 ? static_cast<int>(kShakeVibrations / m_ShakeTime) : 0;
  engine()
      .tweens()
      .Shake(gameObject(), m_ShakeTime, m_ShakeValue, kicksPerSecond, kShakeRandomness)
      .OnComplete([shaker = qv::Ref<ShakeManager>(this)] {
        if (shaker) shaker->gameObject().SetLocalPosition(shaker->m_DefPos);
      });
}

void ShakeManager::PhoneShake() {
  if (GameDataManager::Instance()->PhoneShake()) engine().device().Vibrate(kVibrateMilliseconds);
}
