/*
 * Loops the finger's tap by turning elapsed time into a pose. OnFrame advances m_Time and wraps it
 * at Period, and Pose derives position, scale and ripple from the time alone, so it can show any
 * moment without playing the earlier ones.
 */
#include "ui/FingerTap.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Image.h"

namespace {

qv::Vec2 Lerp(qv::Vec2 from, qv::Vec2 to, float t) { return from + (to - from) * t; }

}  // namespace

void FingerTap::OnEnable() {
  m_Time = 0;
  Pose(0);
}

void FingerTap::OnFrame() {
  const float period = Period();
  // A tap of no length has nothing to play, and fmod by zero would give NaN.
  if (period <= 0) return;
  m_Time = std::fmod(m_Time + static_cast<float>(engine().clock.deltaTime()), period);
  Pose(m_Time);
}

void FingerTap::Pose(float seconds) {
  // How far down the finger is, 0 lifted to 1 pressed.
  float down = 0;
  // Keeps the divisions below finite when the move time is zero. With the defaults the finger
  // leaves rest at 0.35 s, lands at 0.65, lifts from 0.95 and is up at 1.25.
  const float moveTime = std::max(m_MoveTime, 1e-4f);
  const float downAt = m_RestTime;
  const float pressedAt = downAt + m_MoveTime;
  const float upAt = pressedAt + m_HoldTime;
  if (seconds < downAt) {
    down = 0;
  } else if (seconds < pressedAt) {
    down = qv::EaseAt(qv::Ease::InOutCubic, (seconds - downAt) / moveTime);
  } else if (seconds < upAt) {
    down = 1;
  } else {
    down = 1 - qv::EaseAt(qv::Ease::InOutCubic, std::min((seconds - upAt) / moveTime, 1.0f));
  }
  qv::GameObject& finger = gameObject();
  finger.SetLocalPosition(Lerp(m_Lifted, m_Pressed, down));
  finger.SetLocalScale(1 + (m_PressedScale - 1) * down);

  qv::GameObject* ring = m_Ring.get();
  if (!ring) return;
  // The ripple runs from the press landing until the finger is up again.
  const float rippleTime = m_HoldTime + m_MoveTime;
  const bool rippling = seconds >= pressedAt && rippleTime > 0;
  ring->SetActive(rippling);
  if (!rippling) return;
  const float t = std::min((seconds - pressedAt) / rippleTime, 1.0f);
  ring->SetLocalScale(m_RingFrom + (m_RingTo - m_RingFrom) * qv::EaseAt(qv::Ease::OutQuad, t));
  if (auto* image = ring->GetComponent<qv::Image>()) image->color.a = 1 - t;
}
