#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/GameShow.h"

// The continue offer: a countdown during which the player may revive by
// paying coins or by watching a video.
class ContinuePanel : public GameShow {
 public:
  // 1 after a coin revive until the next offer's video, give-up or timeout:
  // the coin revive is offered only while it is 0. Shared by every instance.
  inline static int m_ReviveTimes = 0;

  qv::Ref<qv::GameObject> m_DuckEyes;
  qv::Ref<qv::Button> m_ReviveMoney;
  qv::Ref<qv::Button> m_WatchAd;
  qv::Ref<qv::Image> m_TimerImage;
  qv::Ref<qv::GameObject> m_ReturnTimeImage;
  float m_WaitTime = 5;
  float m_ReturnTime = 2;
  float m_Timer = 0;
  bool m_ShowTimer = false;
  int m_MoneyNeed = 0;

  // Pauses (false) or resumes (true) the countdown.
  void TimerState(bool state) { m_ShowTimer = state; }
};
