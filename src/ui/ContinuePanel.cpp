/*
 * Offers a revive against a countdown held in m_Timer. Refresh fills it, OnFrame runs it down
 * while m_ShowTimer is set, and a close or the timeout stops it. When the panel is enabled,
 * m_ReviveTimes and the player's coins decide between the coin revive and the video.
 */
#include "ui/ContinuePanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "board/GamePlayManager.h"
#include "core/DebugManager.h"
#include "data/GameDataManager.h"
#include "i18n/LocalizationLable.h"
#include "platform/Engine.h"
#include "ui/GameUIManager.h"
#include "ui/SetShown.h"

void ContinuePanel::Refresh() {
  if (m_TimerImage) m_TimerImage->gameObject().SetLocalPosition({0, 0});
  m_Timer = WaitTime();
  m_ShowTimer = true;
}

void ContinuePanel::Close(Action callBack, float delay) {
  // Stopped before the base close, so the countdown cannot end the game while the panel leaves.
  m_ShowTimer = false;
  GameShow::Close(std::move(callBack), delay);
}

void ContinuePanel::ReviveByMoney() {
  GameDataManager* data = GameDataManager::Instance();
  // The button is shown only with enough coins; a revive is never free.
  if (!data->ReviveByMoney(m_MoneyNeed)) {
    DebugManager::Instance()->LogError("ContinuePanel.ReviveByMoney the revive is not paid");
    return;
  }
  m_ReviveTimes = 1;
  GamePlayManager::Instance()->RefreshCoins();
  GameUIManager::Instance()->Flow().ContinueGame();
}

void ContinuePanel::OnEnable() {
  MarkLastSeconds(false);
  const int money = GameDataManager::Instance()->m_Money;
  // At a price of 100, 99 coins bring the video and 100 the coin revive. Without coins it is the
  // video even at price 0.
  const bool coinRevive = m_ReviveTimes == 0 && money > 0 && money >= m_MoneyNeed;
  SetShown(m_ReviveMoney, coinRevive);
  SetShown(m_WatchAd, !coinRevive);
  ShowPrice();
}

void ContinuePanel::ShowPrice() {
  if (!m_ReviveMoney) return;
  LocalizationLable* label = m_ReviveMoney->gameObject().GetComponentInChildren<LocalizationLable>(true);
  if (!label) return;
  label->value = std::to_string(m_MoneyNeed);
  label->Refresh();
}

void ContinuePanel::OnFrame() {
  if (!m_ShowTimer || !GamePlayManager::Instance()->enabled()) return;
  if (m_Timer <= 0) {
    m_Timer = 0;
    // Cleared before the flow call, so one countdown times out once.
    m_ShowTimer = false;
    SetFill(0);
    m_ReviveTimes = 0;
    GameUIManager::Instance()->Flow().ContinueToGameOver();
    return;
  }
  m_Timer -= engine().clock.deltaTime();
  // With a wait of 5 seconds, 2.5 left fills half. A step past zero shows as empty, and the
  // timeout follows on the next running frame.
  SetFill(m_Timer / WaitTime());
  if (m_ReturnTime > m_Timer) MarkLastSeconds(true);
}

void ContinuePanel::MarkLastSeconds(bool marked) {
  SetShown(m_DuckEyes, marked);
  SetShown(m_ReturnTimeImage, marked);
}

void ContinuePanel::SetFill(float fill) {
  if (m_TimerImage) m_TimerImage->fillAmount = std::clamp(fill, 0.0f, 1.0f);
}
