#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

// A frame-driven scale pulse: between Show and Stop (or until m_Time seconds
// of pulsing have passed) m_Object's scale moves by m_ChangeValue every frame
// and turns round once it has passed m_MaxValue or m_MinValue, so each turn
// overshoots its bound by one step. The tweener's own object is what Show and
// Hide make visible; it stays shown at the last scale after the pulse ends.
class TextTweener : public qv::Component {
 public:
  qv::Ref<qv::GameObject> m_Object;  // whose scale pulses; the own object when the scene sets none
  float m_MinValue = 1;
  float m_MaxValue = 1;
  float m_ChangeValue = 1;  // scale step per frame; its sign is the direction
  float m_Value = 1;        // the current scale
  bool m_Play = false;
  float m_Time = -1;  // seconds of pulsing; -1 until stopped
  float m_Delay = 0;  // seconds from Show to the first pulse
  float m_Timer = 0;       // seconds pulsed
  float m_DelayTimer = 0;  // seconds since Show
  bool m_PlayState = true;  // the pulse ran in the last frame

  // Stops the pulse and hides the object.
  void Init();
  void Play() { m_Play = true; }
  void Stop() { m_Play = false; }
  // Starts a pulse from scale 1 that runs for `time` seconds (-1: until
  // stopped) after `delay` seconds, and shows the object.
  void Show(float time, float delay);
  void Hide();

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  static constexpr float kUntilStopped = -1;

  void Pulse();
  void ApplyScale();
};
