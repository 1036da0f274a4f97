#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/GameShow.h"

// A waiting panel over the home or game-over screen: a spinning loader, and
// a close button that comes up after a while in case the wait never ends.
class GameOverWatch : public GameShow {
 public:
  static constexpr float kTurnSeconds = 2;        // one full turn of the loader
  static constexpr float kCloseAfterSeconds = 3;  // until the close button shows

  qv::Ref<qv::Button> m_close;
  qv::Ref<qv::Text> m_fetchTip;
  qv::Ref<qv::GameObject> m_loading;
  qv::Ref<qv::GameObject> m_chrysanthemum;  // the loader's spinning part
  qv::Tween loadingTweener;                 // the running spin
  qv::Ease ease = qv::Ease::Linear;         // of each turn

  // Only over the home or game-over screen; the action and delay are not
  // used. Starts the spin and the close button's timer.
  void Open(Action callBack, float delay) override;
  // Stops the spin and the timer; the action and delay are not used.
  void Close(Action callBack, float delay) override;
  // Its close button.
  void OnClickCloseWatch();
};
