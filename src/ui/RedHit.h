#pragma once

#include "platform/scene/Component.h"

// The attention badge on the store button: while it plays it pulses all the
// time and, every m_WaitingTime seconds, wiggles m_Times back and forth
// between the two turning points, m_ChangeValue degrees a frame.
class RedHit : public qv::Component {
 public:
  bool m_Play = false;
  bool m_PlayState = false;  // wiggling; otherwise waiting
  float m_Angle = 0;         // degrees about the view axis
  float m_MaxAnagel = 30;
  float m_MinAngle = -30;
  float m_ChangeValue = 3;  // degrees a frame; its sign is the direction
  float m_Timer = 0;        // seconds waited
  float m_WaitingTime = 5;
  int m_Count = 0;  // turning points passed in this wiggle
  int m_Times = 2;  // wiggles back and forth a burst

  // Starts the badge: it waits first, and pulses from now on.
  void Play();
  // Stops the wiggle and the pulse and sets the badge upright.
  void Stop();

 protected:
  void OnFrame() override;
  void OnDisable() override { Stop(); }

 private:
  void Rest();
  void Wiggle();
};
