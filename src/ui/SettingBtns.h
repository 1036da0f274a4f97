#pragma once

#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

// The fold-out settings group of the home and game-over panels: the gear
// button m_Setting unfolds the vibration, the sound and the reduce-motion
// switch above it (the one of each pair that matches the current setting) and
// folds them back.
// Folded switches stay active at scale zero over the gear. The switches'
// own buttons are the game flow's sound and vibration toggles, which refresh
// the open panel and with it this group.
class SettingBtns : public qv::Component {
 public:
  static constexpr int DistanceY = 95;  // the step between the gear and each slot above it

  qv::Ref<qv::GameObject> m_NOShake;
  qv::Ref<qv::GameObject> m_Shake;
  qv::Ref<qv::GameObject> m_Audio;
  qv::Ref<qv::GameObject> m_NOAudio;
  qv::Ref<qv::GameObject> m_Motion;    // motion is full: pressing it reduces it
  qv::Ref<qv::GameObject> m_NOMotion;  // motion is reduced: pressing it brings it back
  qv::Ref<qv::GameObject> m_Setting;
  bool m_OpenSetting = false;  // the group is unfolded
  bool m_Tweener = false;      // a fold or unfold is being started

  bool OpenSetting() const { return m_OpenSetting; }
  // An unfolded group (init false) shows the switches of the current
  // settings, each in its slot (a switch just turned gives its slot to the
  // other of its pair); otherwise the group is folded away with every switch
  // hidden. The home panel's sound switches follow.
  void Refresh(bool init);
  // The gear: unfolds a folded group, folds an unfolded one.
  void Setting();

 private:
  void Unfold(qv::GameObject& button, int slot);
  void Fold(qv::GameObject& button);
  void Seat(qv::GameObject* button, int slot);
  qv::Vec2 Slot(int slot) const;
};
