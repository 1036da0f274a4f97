#include "ui/RedHit.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace {

constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.4f;

}  // namespace

void RedHit::Rest() {
  // The angle goes with the rotation: a badge stopped mid-wiggle starts its
  // next wiggle upright.
  m_Angle = 0;
  gameObject().SetLocalRotation(0);
  m_Timer = 0;
  m_Count = 0;
  m_PlayState = false;
}

void RedHit::Play() {
  Rest();
  m_Play = true;
  qv::Tweens& tweens = engine().tweens();
  // A badge played again keeps one pulse, not one more each time.
  tweens.Kill(gameObject());
  gameObject().SetLocalScale(1);
  tweens.ScaleTo(gameObject(), kPulseScale, kPulseSeconds).SetEase(qv::Ease::Linear).SetLoops(-1, qv::LoopType::Yoyo);
}

void RedHit::Stop() {
  Rest();
  m_Play = false;
  engine().tweens().Kill(gameObject());
}

void RedHit::OnFrame() {
  if (!m_Play) return;
  if (!m_PlayState) {
    m_Timer += engine().clock.deltaTime();
    if (m_Timer >= m_WaitingTime) {
      m_PlayState = true;
      m_Timer = 0;
    }
    return;
  }
  Wiggle();
}

void RedHit::Wiggle() {
  if (m_Angle >= m_MaxAnagel) {
    m_ChangeValue = -std::fabs(m_ChangeValue);
    ++m_Count;
  } else if (m_Angle <= m_MinAngle) {
    m_ChangeValue = std::fabs(m_ChangeValue);
    ++m_Count;
  }
  m_Angle += m_ChangeValue;
  const float step = std::fabs(m_ChangeValue);
  if (m_Count == 2 * m_Times && m_Angle > -step && m_Angle < step) {
    // Back near upright after the last turn: wait again.
    m_Count = 0;
    m_PlayState = false;
    m_Timer = 0;
  }
  gameObject().SetLocalRotation(m_Angle);
}
