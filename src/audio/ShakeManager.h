#pragma once

#include "core/MonoSingleton.h"
#include "platform/math/Vec2.h"

// The screen shake: shakes the object it sits on as a shot's merges begin,
// then buzzes the phone when the stored vibration switch is on. The length
// and the strength come from the scene; with none set a shake moves nothing.
class ShakeManager : public Toolkit::MonoSingleton<ShakeManager> {
 public:
  // The length of the phone's buzz.
  static constexpr int kVibrateMilliseconds = 30;

  float m_ShakeTime = 0;  // seconds
  qv::Vec2 m_ShakeValue;  // design units, per axis
  qv::Vec2 m_DefPos;      // the rest position, put back after every shake

  void DoShake();
  // A shake started while another runs runs beside it; each one's end puts
  // the object back at rest. With reduced motion on, nothing moves.
  void ScreenShake();
  // Reads the vibration switch as it is now.
  void PhoneShake();

 protected:
  void OnCreate() override;
};
