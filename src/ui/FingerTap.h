#pragma once

#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

// The tutorial finger's tap, played on its own object over and over while it
// is shown: it rests lifted, moves down to where it presses, holds there while
// the ring under its tip swells and fades, and lifts again. Scene data, so the
// overlay's code can move the finger as a whole without fighting it.
class FingerTap : public qv::Component {
 public:
  qv::Vec2 m_Lifted{0, -40};  // local position at rest
  qv::Vec2 m_Pressed{0, 0};   // local position while pressing
  float m_RestTime = 0.35f;   // seconds lifted
  float m_MoveTime = 0.3f;    // seconds down, and again up
  float m_HoldTime = 0.3f;    // seconds pressed
  float m_PressedScale = 0.92f;
  qv::Ref<qv::GameObject> m_Ring;  // the ripple at the fingertip; none for no ripple
  float m_RingFrom = 0.4f;         // its scale as the press lands
  float m_RingTo = 1.3f;           // and as it has faded

  // Seconds a whole tap takes.
  float Period() const { return m_RestTime + 2 * m_MoveTime + m_HoldTime; }
  // Puts the finger where it is `seconds` into a tap.
  void Pose(float seconds);

 protected:
  void OnEnable() override;
  void OnFrame() override;

 private:
  float m_Time = 0;
};
