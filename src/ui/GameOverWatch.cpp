/*
 * Runs the waiting panel in place of the base's Open and Close, which it does not call, so it
 * refreshes, zeroes the shared delay and fades by itself. The spin and the close-button timer both
 * start in Open and must both end in Close.
 */
#include "ui/GameOverWatch.h"

#include "platform/Engine.h"
#include "platform/time/Routines.h"
#include "platform/tween/Tweens.h"
#include "ui/GameUIManager.h"
#include "ui/SetShown.h"

namespace {

constexpr const char* kCloseTimer = "close button";

}  // namespace

void GameOverWatch::Open(Action /*callBack*/, float /*delay*/) {
  if (!GameUIManager::Instance()->IsHomeOrGmaeOver()) return;
  Refresh();
  m_Dealy = 0;
  FadeIn(nullptr);
  // One spin at a time: an earlier one would otherwise outlive the next close.
  loadingTweener.Kill();
  if (qv::GameObject* spinner = m_chrysanthemum.get()) {
    spinner->SetLocalRotation(0);
    loadingTweener = engine().tweens().RotateBy(*spinner, -360, kTurnSeconds).SetEase(ease).SetLoops(-1);
  }
  SetShown(m_loading, true);
  SetShown(m_close, false);
  if (qv::Text* tip = m_fetchTip.get()) tip->text.clear();
  qv::Routines& routines = engine().routines;
  // Reopening restarts the full three seconds instead of leaving an earlier timer running.
  routines.Stop(*this, kCloseTimer);
  routines.After(kCloseAfterSeconds, [this] { SetShown(m_close, true); }, this, kCloseTimer);
}

void GameOverWatch::Close(Action /*callBack*/, float /*delay*/) {
  loadingTweener.Kill();
  // Otherwise a pending timer would still bring up the button after the panel has closed.
  engine().routines.Stop(*this, kCloseTimer);
  m_Dealy = 0;
  FadeOut(nullptr);
}

void GameOverWatch::OnClickCloseWatch() { GameUIManager::Instance()->CloseGameOverWatch(nullptr, 0); }
