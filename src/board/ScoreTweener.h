#pragma once

#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

// The floating "+N" of a merge: it appears above the merge point, drifts by
// m_Offset in m_time seconds and is then destroyed.
class ScoreTweener : public qv::Component {
 public:
  // How far above the merge point the text appears, in design units.
  static constexpr float kRise = 280;

  qv::Ref<qv::Text> m_Score;  // the text that shows the score; the own Text when the template sets none
  float m_time = 1;           // seconds of the drift
  qv::Vec2 m_Offset;          // the drift

  // Shows "+number" at kRise above the position (in the parent's space) and
  // starts the drift.
  void Show(int number, qv::Vec2 position);
  // Moves the text to the object's local position plus m_Offset, then
  // destroys the object.
  void Tweener();

 protected:
  void OnCreate() override;
};
