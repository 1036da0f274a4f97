#include "ui/SettingBtns.h"

#include "ads/GAEvent.h"
#include "core/DebugManager.h"
#include "data/GameDataManager.h"
#include "platform/Engine.h"
#include "platform/tween/Tweens.h"
#include "ui/SetShown.h"

namespace {

constexpr float kScaleSeconds = 0.2f;
constexpr float kFoldScaleDelay = 0.1f;
constexpr float kMoveSeconds = 0.4f;

}  // namespace

void SettingBtns::Refresh(bool init) {
  const GameDataManager& data = *GameDataManager::Instance();
  if (!init && m_OpenSetting) {
    SetShown(m_NOAudio, !data.Audio());
    SetShown(m_Audio, data.Audio());
    SetShown(m_Shake, data.PhoneShake());
    SetShown(m_NOShake, !data.PhoneShake());
  } else {
    m_OpenSetting = false;
    for (const qv::Ref<qv::GameObject>* button : {&m_NOAudio, &m_Audio, &m_Shake, &m_NOShake}) SetShown(*button, false);
  }
  // Later: the home panel's sound switches follow (its RefreshSoundButtons), once the home panel is built.
}

void SettingBtns::Setting() {
  if (m_Tweener) return;
  if (!m_Setting) {
    DebugManager::Instance()->LogError("SettingBtns.Setting m_Setting is null");
    return;
  }
  GAEvent::Instance()->GameMenu();
  m_Tweener = true;
  m_OpenSetting = !m_OpenSetting;
  const GameDataManager& data = *GameDataManager::Instance();
  qv::GameObject* sound = data.Audio() ? m_Audio.get() : m_NOAudio.get();
  qv::GameObject* shake = data.PhoneShake() ? m_Shake.get() : m_NOShake.get();
  if (m_OpenSetting) {
    if (shake) Unfold(*shake, 1);
    if (sound) Unfold(*sound, 2);
  } else {
    if (sound) Fold(*sound);
    if (shake) Fold(*shake);
  }
  m_Tweener = false;
}

void SettingBtns::Unfold(qv::GameObject& button, int slot) {
  const qv::Vec2 gear = m_Setting->localPosition();
  button.SetLocalPosition(gear);
  button.SetLocalScale(0);
  button.SetActive(true);
  qv::Tweens& tweens = engine().tweens();
  tweens.ScaleTo(button, 1, kScaleSeconds);
  tweens.MoveLocal(button, {gear.x, gear.y + static_cast<float>(slot * DistanceY)}, kMoveSeconds);
}

void SettingBtns::Fold(qv::GameObject& button) {
  qv::Tweens& tweens = engine().tweens();
  tweens.ScaleTo(button, 0, kScaleSeconds).SetDelay(kFoldScaleDelay);
  tweens.MoveLocal(button, m_Setting->localPosition(), kMoveSeconds);
}
