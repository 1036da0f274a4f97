/*
 * Fills the result screen from the finished game and the saved data, and animates its coin
 * figures. Open lets the base refresh and fade in, then picks the attention effect, shows the rows
 * that fit the mode and result, and stacks them last, because stacking places only what is shown.
 * Close and UnlockSkin leave m_CloseCondition and m_BuyState behind for the next opening's choice
 * of effect. NumAnim, CountOneCoin and OnFrame share m_isPlayingNumAnim and the two displayed
 * amounts.
 */
#include "ui/GameOverPanel.h"

#include <string>
#include <utility>
#include <vector>

#include "ads/GAEvent.h"
#include "board/GamePlayManager.h"
#include "data/Counter.h"
#include "data/GameDataManager.h"
#include "data/GameLevelManger.h"
#include "data/GameMode.h"
#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"
#include "skins/ConfigeManager.h"
#include "ui/CoinText.h"
#include "ui/GameUIManager.h"
#include "ui/SetShown.h"
#include "ui/StoreAttention.h"

namespace {

constexpr float kSharePulseSeconds = 5;
constexpr float kSharePulseDelay = 1;
// Not a length of time: a pulse started with this runs until Close stops it.
constexpr float kPulseUntilStopped = -1;
constexpr float kButtonPulseDelay = 10;

void SetText(const qv::Ref<qv::Text>& text, std::string value) {
  if (qv::Text* t = text.get()) t->text = std::move(value);
}

std::string EarnedText(int coins) { return "+" + std::to_string(coins); }

// The shown children of the object, one under the other in their order, gap
// apart, the whole centred on the object; a child's height is its rectangle's.
void StackShownChildren(qv::GameObject* rows, float gap) {
  if (!rows) return;
  std::vector<std::pair<qv::GameObject*, float>> shown;
  float total = 0;
  for (const auto& child : rows->children()) {
    // Tests the row's own flag, so the layout also works out right while a parent is hidden.
    if (!child->activeSelf()) continue;
    const auto* rect = child->GetComponent<qv::RectTransform>();
    // A row without a rectangle counts as zero high but still takes its gap.
    const float height = rect ? rect->size.y : 0;
    total += height + (shown.empty() ? 0 : gap);
    shown.emplace_back(child.get(), height);
  }
  // With heights 100 and 60 and a gap of 20 the total is 180, so top starts at 90. The first row
  // is centred at 40, top drops to -30, and the second is centred at -60.
  float top = total / 2;
  for (const auto& [child, height] : shown) {
    child->SetLocalPosition({child->localPosition().x, top - height / 2});
    top -= height + gap;
  }
}

}  // namespace

void GameOverPanel::Refresh() {
  const GameDataManager& data = *GameDataManager::Instance();
  SetShown(m_LevelLock, data.LevelUnlock() == 0);
  SetText(m_Score, std::to_string(GamePlayManager::Instance()->m_Score));
  SetText(m_MaxScore, std::to_string(data.MaxScore()));
  if (qv::Image* shot = m_WinImage.get()) shot->sprite = ConfigeManager::Instance()->WinTexture();
  SetShown(m_Red, data.MeetBuyCondition());
  setMoneyText();
  // As on the home panel: an opening panel folds the settings away, an open
  // one shows the switches of the settings just changed.
  if (SettingBtns* settings = m_SettingBtns.get()) settings->Refresh(!UIState);
  SetShown(noAudioBtn, !data.Audio());
  SetShown(audioBtn, data.Audio());
}

// Also resets the amounts CountOneCoin continues from, so a refresh during a count jumps to the
// balance and the next step ends it.
void GameOverPanel::setMoneyText() {
  m_moneyNum = GameDataManager::Instance()->Money();
  m_getMoneyNum = GamePlayManager::Instance()->GetMoney;
  SetText(m_Money, BalanceText(m_moneyNum));
  SetText(m_GetMoney, EarnedText(m_getMoneyNum));
}

void GameOverPanel::Open(Action callBack, float delay) {
  // Refresh runs in here before FadeIn sets UIState, which is how it tells an opening panel from
  // one already open.
  GameShow::Open(std::move(callBack), delay);
  DrawAttention();
  LayOutForMode();
  OfferDoubleMoney();
  StackRows();
}

void GameOverPanel::OfferDoubleMoney() {
  // Every game over that earned coins offers the doubling video again (the
  // panel's close hides the button).
  SetShown(m_DoubleMoney, GamePlayManager::Instance()->GetMoney > 0);
}

void GameOverPanel::StackRows() {
  StackShownChildren(m_InfoRows.get(), m_RowGap);
  StackShownChildren(m_ActionRows.get(), m_RowGap);
}

void GameOverPanel::DrawAttention() {
  const bool affordable = GameDataManager::Instance()->MeetBuyCondition();
  if (ChooseStoreAttention(affordable, m_CloseCondition, m_BuyState) == StoreAttention::Badge) {
    if (RedHit* badge = m_Red.get()) badge->Play();
    // The badge and the button pulses are alternatives: with the badge playing, no button is set
    // pulsing.
    return;
  }
  if (TextTweener* share = m_Share.get()) share->Show(kSharePulseSeconds, kSharePulseDelay);
  // Both are started because LayOutForMode has not yet decided which of them is shown.
  for (TextTweener* button : {m_Restart.get(), m_NextLevel.get()}) {
    if (button) button->Show(kPulseUntilStopped, kButtonPulseDelay);
  }
}

void GameOverPanel::LayOutForMode() {
  const GameDataManager& data = *GameDataManager::Instance();
  const bool levelMode = data.GameMode() == kLevelMode;
  SetShown(m_MaxScore, !levelMode);
  SetShown(m_Score, !levelMode);
  for (const qv::Ref<qv::GameObject>* caption : {&m_MaxScoreImage, &m_ScoreImage, &m_BestImage}) {
    SetShown(*caption, !levelMode);
  }
  // GameWin counts only in level mode; elsewhere both won and lost are false, so neither result
  // picture shows.
  const bool won = levelMode && GamePlayManager::Instance()->GameWin;
  const bool lost = levelMode && !won;
  // After the last level there is no next one: the player may play it again.
  const bool lastLevel = won && data.GameLevel() == GameLevelManger::Instance()->LevelCount();
  // The two conditions are exact opposites, so one of the buttons is offered each time. With 20
  // levels, winning level 12 offers the next level, while winning level 20 or losing offers a
  // restart.
  SetShown(m_NextLevel, won && !lastLevel);
  SetShown(m_Restart, !won || lastLevel);
  SetShown(m_SucceedImage, won);
  SetShown(m_FailImage, lost);
  SetShown(m_SucceedMark, won);
  SetShown(m_FailMark, lost);
  // The board's fireworks of this game: its score went past the best.
  SetShown(m_NewBest, !levelMode && GamePlayManager::Instance()->playLiHua);
}

void GameOverPanel::Close(Action callBack, float delay) {
  if (SettingBtns* settings = m_SettingBtns.get(); settings && settings->OpenSetting()) settings->Setting();
  for (TextTweener* button : {m_Share.get(), m_Restart.get(), m_NextLevel.get()}) {
    if (button) button->Stop();
  }
  GameShow::Close(std::move(callBack), delay);
  SetShown(m_DoubleMoney, false);
  // The next opening passes this to ChooseStoreAttention with the affordability of that moment.
  m_CloseCondition = GameDataManager::Instance()->MeetBuyCondition();
}

void GameOverPanel::UnlockSkin(SkinType type) {
  m_BuyState = true;
  if (RedHit* badge = m_Red.get()) badge->Stop();
  // The base refreshes only an open panel; a closed one catches up when it opens.
  GameShow::UnlockSkin(type);
}

void GameOverPanel::OnClickGameOverDoubleMoney() {
  // Hidden before the video is requested, so a second press cannot request another for the same
  // game. Restacking closes the hole it leaves.
  SetShown(m_DoubleMoney, false);
  StackRows();
  GameUIManager::Instance()->Flow().ShowVideo(GAEvent::EAdName::doubleVideo);
}

void GameOverPanel::NumAnim(bool isDouble, int num) {
  m_isPlayingNumAnim = isDouble ? kBalanceAndEarned : kBalance;
  // The amount only sets the pace; where the count stops depends on the stored balance. Going from
  // 100 to 130 with num 30 takes thirty steps in about a second.
  m_addMoney = num;
  // No amount to pace the count by: the final figures at once.
  if (!m_CountUp.Start(*this, num, [this] { return CountOneCoin(); })) setMoneyText();
}

bool GameOverPanel::CountOneCoin() {
  // The balance is read again at each step, so coins added during the count are counted too.
  if (m_moneyNum >= GameDataManager::Instance()->Money()) return false;
  ++m_moneyNum;
  SetText(m_Money, BalanceText(m_moneyNum));
  if (m_isPlayingNumAnim == kBalanceAndEarned) {
    // Nothing bounds the earned figure here, so it saturates; the balance above stays below an int
    // limit by the check before it.
    m_getMoneyNum = SaturatingAdd(m_getMoneyNum, 1);
    SetText(m_GetMoney, EarnedText(m_getMoneyNum));
  }
  return true;
}

void GameOverPanel::OnFrame() {
  if (m_isPlayingNumAnim == kNoCount || !engine().input.GetPointerDown()) return;
  // Cleared first so that later taps return early until NumAnim sets a mode again.
  m_isPlayingNumAnim = kNoCount;
  setMoneyText();
  m_CountUp.Stop();
}

void GameOverPanel::CloseWatchBtn() {
  SetShown(m_WatchMoneyBtn, false);
  StackRows();
}
