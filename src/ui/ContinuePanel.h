#pragma once

#include "core/SceneShared.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/GameShow.h"

// The continue offer: a countdown during which the player may revive by
// paying coins or by watching a video. When it runs out the game ends.
class ContinuePanel : public GameShow {
 public:
  // 1 after a coin revive until the next offer's video, give-up or timeout:
  // the coin revive is offered only while it is 0. Shared by every instance,
  // back to 0 with a new scene.
  inline static SceneShared<int> m_ReviveTimes{0};

  // The countdown's length when the scene sets none that can run.
  static constexpr float kDefaultWaitTime = 5;

  qv::Ref<qv::GameObject> m_DuckEyes;  // optional: the last seconds' decoration
  qv::Ref<qv::Button> m_ReviveMoney;
  qv::Ref<qv::Button> m_WatchAd;
  qv::Ref<qv::Image> m_TimerImage;  // its fill shows the time left
  qv::Ref<qv::GameObject> m_ReturnTimeImage;
  float m_WaitTime = kDefaultWaitTime;
  float m_ReturnTime = 2;  // the last seconds, marked
  float m_Timer = 0;       // seconds left
  bool m_ShowTimer = false;
  int m_MoneyNeed = 0;  // coins a revive costs

  // A fresh countdown.
  void Refresh() override;
  void Close(Action callBack, float delay) override;
  // Pauses (false) or resumes (true) the countdown.
  void TimerState(bool state) { m_ShowTimer = state; }

  // The buttons: revive for coins, give up, revive by video. Giving up and
  // the video also reach the game flow through their own bindings.
  void ReviveByMoney();
  void NoThanks() { m_ReviveTimes = 0; }
  void WatchAd() { m_ReviveTimes = 0; }

  // The countdown's length: m_WaitTime, or the default when that is not
  // above 0 (a countdown of no length would end the offer before it shows).
  float WaitTime() const { return m_WaitTime > 0 ? m_WaitTime : kDefaultWaitTime; }

 protected:
  // Unmarks the last seconds and offers the coin revive, at its price, or
  // the video.
  void OnEnable() override;
  // The countdown, while the board is enabled (the loading cover stops both).
  void OnFrame() override;

 private:
  // The coin-revive button's label names m_MoneyNeed, whatever the scene sets.
  void ShowPrice();
  void MarkLastSeconds(bool marked);
  void SetFill(float fill);
};
