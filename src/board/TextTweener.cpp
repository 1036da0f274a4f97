#include "board/TextTweener.h"

#include <cmath>

#include "platform/Engine.h"

void TextTweener::OnCreate() {
  if (m_Object.IsUnset()) m_Object = &gameObject();
}

void TextTweener::Init() {
  m_Play = false;
  Hide();
}

void TextTweener::Show(float time, float delay) {
  m_Timer = 0;
  m_DelayTimer = 0;
  m_Play = true;
  m_Value = 1;
  m_Time = time;
  m_Delay = delay;
  gameObject().SetActive(true);
}

void TextTweener::Hide() { gameObject().SetActive(false); }

void TextTweener::OnFrame() {
  if (!m_Play) return;
  const bool delayOver = m_Delay == 0 || m_DelayTimer >= m_Delay;
  const bool timeLeft = m_Time == kUntilStopped || m_Timer < m_Time;
  m_PlayState = delayOver && timeLeft;
  const float frameTime = engine().clock.deltaTime();
  m_DelayTimer += frameTime;
  if (!m_PlayState) return;
  m_Timer += frameTime;
  Pulse();
  // The last frame of a timed pulse (and every frame of an endless one) leaves
  // the scale at the value the next step would start from.
  if (m_Timer >= m_Time) ApplyScale();
}

void TextTweener::Pulse() {
  if (m_Value > m_MaxValue) {
    m_ChangeValue = -std::fabs(m_ChangeValue);
  } else if (m_Value < m_MinValue) {
    m_ChangeValue = std::fabs(m_ChangeValue);
  }
  ApplyScale();
  m_Value += m_ChangeValue;
}

void TextTweener::ApplyScale() {
  if (qv::GameObject* object = m_Object.get()) object->SetLocalScale(m_Value);
}
