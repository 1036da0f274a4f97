/*
 * Runs the fold-out switches around the gear button. Setting flips the open flag and starts the
 * tweens for the one switch of each pair that matches the player data, while Refresh sets the
 * switches directly, without animation. Both take their places from the gear's current position,
 * so the group follows the gear if it is moved.
 */
#include "ui/SettingBtns.h"

#include "ads/GAEvent.h"
#include "core/DebugManager.h"
#include "data/GameDataManager.h"
#include "platform/Engine.h"
#include "platform/tween/Tweens.h"
#include "ui/GameUIManager.h"
#include "ui/HomePanel.h"
#include "ui/SetShown.h"

namespace {

constexpr float kScaleSeconds = 0.2f;
constexpr float kFoldScaleDelay = 0.1f;
constexpr float kMoveSeconds = 0.4f;

}  // namespace

void SettingBtns::Refresh(bool init) {
  const GameDataManager& data = *GameDataManager::Instance();
  // Refreshing a folded group takes the other branch, which also deactivates the switches that
  // Fold left active at scale zero.
  if (!init && m_OpenSetting) {
    SetShown(m_NOAudio, !data.Audio());
    SetShown(m_Audio, data.Audio());
    SetShown(m_Shake, data.PhoneShake());
    SetShown(m_NOShake, !data.PhoneShake());
    Seat(data.PhoneShake() ? m_Shake.get() : m_NOShake.get(), 1);
    Seat(data.Audio() ? m_Audio.get() : m_NOAudio.get(), 2);
    SetShown(m_Motion, !data.ReduceMotion());
    SetShown(m_NOMotion, data.ReduceMotion());
    Seat(data.ReduceMotion() ? m_NOMotion.get() : m_Motion.get(), 3);
  } else {
    m_OpenSetting = false;
    for (const qv::Ref<qv::GameObject>* button : {&m_NOAudio, &m_Audio, &m_Shake, &m_NOShake, &m_Motion, &m_NOMotion}) {
      SetShown(*button, false);
    }
  }
  if (HomePanel* home = GameUIManager::Instance()->m_Home.get()) home->RefreshSoundButtons();
}

void SettingBtns::Setting() {
  if (m_Tweener) return;
  if (!m_Setting) {
    // Slot, Unfold and Fold use the gear without checking it, so a missing one has to end the call
    // here.
    DebugManager::Instance()->LogError("SettingBtns.Setting m_Setting is null");
    return;
  }
  GAEvent::Instance()->GameMenu();
  m_Tweener = true;
  m_OpenSetting = !m_OpenSetting;
  const GameDataManager& data = *GameDataManager::Instance();
  qv::GameObject* sound = data.Audio() ? m_Audio.get() : m_NOAudio.get();
  qv::GameObject* shake = data.PhoneShake() ? m_Shake.get() : m_NOShake.get();
  qv::GameObject* motion = data.ReduceMotion() ? m_NOMotion.get() : m_Motion.get();
  if (m_OpenSetting) {
    if (shake) Unfold(*shake, 1);
    if (sound) Unfold(*sound, 2);
    if (motion) Unfold(*motion, 3);
  } else {
    if (motion) Fold(*motion);
    if (sound) Fold(*sound);
    if (shake) Fold(*shake);
  }
  m_Tweener = false;
}

void SettingBtns::Unfold(qv::GameObject& button, int slot) {
  button.SetLocalPosition(m_Setting->localPosition());
  button.SetLocalScale(0);
  button.SetActive(true);
  qv::Tweens& tweens = engine().tweens();
  // The switch reaches full size at 0.2 seconds, halfway through its 0.4 second move.
  tweens.ScaleTo(button, 1, kScaleSeconds);
  tweens.MoveLocal(button, Slot(slot), kMoveSeconds);
}

// The switch shown for a setting just turned stands where the other of its
// pair stood, unfolded; it had been folded away over the gear.
void SettingBtns::Seat(qv::GameObject* button, int slot) {
  // Tweens are killed before the switch is placed; one still running would carry it away from its
  // slot.
  if (!button || !m_Setting) return;
  engine().tweens().Kill(*button);
  button->SetLocalPosition(Slot(slot));
  button->SetLocalScale(1);
}

// With DistanceY at 95, slots 1, 2 and 3 lie 95, 190 and 285 above the gear.
qv::Vec2 SettingBtns::Slot(int slot) const {
  const qv::Vec2 gear = m_Setting->localPosition();
  return {gear.x, gear.y + static_cast<float>(slot * DistanceY)};
}

void SettingBtns::Fold(qv::GameObject& button) {
  qv::Tweens& tweens = engine().tweens();
  // The shrink ends at 0.3 seconds, so the switch has vanished before its move ends at 0.4.
  tweens.ScaleTo(button, 0, kScaleSeconds).SetDelay(kFoldScaleDelay);
  tweens.MoveLocal(button, m_Setting->localPosition(), kMoveSeconds);
}
