/*
 * Fills the title screen from the game data and decides what catches the eye when it opens.
 * Opening and closing form a pair: the close records whether a skin was affordable, and the next
 * opening weighs that against the present to play either the badge or the play button's pulse. The
 * coin display has its own figure, m_moneyNum, which the count-up raises towards the real balance
 * and ShowFigures sets to it outright.
 */
#include "ui/HomePanel.h"

#include <string>
#include <utility>

#include "data/GameDataManager.h"
#include "platform/Engine.h"
#include "ui/CoinText.h"
#include "ui/SetShown.h"
#include "ui/StoreAttention.h"

namespace {

constexpr float kPulseUntilStopped = -1;
constexpr float kPlayPulseDelay = 10;
// Where the buttons below the video button stand with it shown and hidden.
constexpr qv::Vec2 kButtonsUnderVideo{0, 30};
constexpr qv::Vec2 kButtonsWithoutVideo{0, 120};

void SetText(const qv::Ref<qv::Text>& text, std::string value) {
  if (qv::Text* t = text.get()) t->text = std::move(value);
}

}  // namespace

void HomePanel::RefreshSoundButtons() {
  const bool audio = GameDataManager::Instance()->Audio();
  SetShown(m_NOAudio, !audio);
  SetShown(m_Audio, audio);
}

void HomePanel::Refresh() {
  const GameDataManager& data = *GameDataManager::Instance();
  // Zero means the level mode is still locked; other values hide the lock.
  SetShown(m_LevelLock, data.LevelUnlock() == 0);
  ShowFigures();
  SetShown(m_Red, data.MeetBuyCondition());
  // An opening panel folds the settings away; an open one updates them.
  if (SettingBtns* settings = m_SettingBtns.get()) settings->Refresh(!UIState);
}

void HomePanel::ShowFigures() {
  const GameDataManager& data = *GameDataManager::Instance();
  m_moneyNum = data.Money();
  SetText(m_Money, BalanceText(m_moneyNum));
  SetText(m_Best, std::to_string(data.MaxScore()));
}

void HomePanel::Open(Action callBack, float delay) {
  GameShow::Open(std::move(callBack), delay);
  DrawAttention();
  SetShown(m_WatchMoneyBtn, true);
  if (m_btn) m_btn->SetLocalPosition(kButtonsUnderVideo);
}

void HomePanel::DrawAttention() {
  const bool affordable = GameDataManager::Instance()->MeetBuyCondition();
  if (ChooseStoreAttention(affordable, m_CloseCondition, m_BuyState) == StoreAttention::Badge) {
    if (RedHit* badge = m_Red.get()) badge->Play();
    return;
  }
  if (TextTweener* play = m_Play.get()) play->Show(kPulseUntilStopped, kPlayPulseDelay);
}

void HomePanel::Close(Action callBack, float delay) {
  if (SettingBtns* settings = m_SettingBtns.get(); settings && settings->OpenSetting()) settings->Setting();
  if (TextTweener* play = m_Play.get()) play->Stop();
  GameShow::Close(std::move(callBack), delay);
  // Stored for the next opening, where DrawAttention passes it on together with the affordability
  // of that moment.
  m_CloseCondition = GameDataManager::Instance()->MeetBuyCondition();
}

void HomePanel::UnlockSkin(SkinType type) {
  m_BuyState = true;
  if (RedHit* badge = m_Red.get()) badge->Stop();
  GameShow::UnlockSkin(type);
}

void HomePanel::CloseWatchBtn() {
  SetShown(m_WatchMoneyBtn, false);
  if (m_btn) m_btn->SetLocalPosition(kButtonsWithoutVideo);
}

void HomePanel::NumAnim(int num) {
  m_addMoney = num;
  m_isNumAnim = true;
  // No amount to pace the count by: the balance at once.
  if (!m_CountUp.Start(*this, num, [this] { return CountOneCoin(); })) {
    m_isNumAnim = false;
    ShowFigures();
  }
}

bool HomePanel::CountOneCoin() {
  // The balance is read again for each coin, so a change during the count moves the goal. With 100
  // shown and 130 held, thirty calls add a coin and the next one returns false.
  if (m_moneyNum >= GameDataManager::Instance()->Money()) {
    m_isNumAnim = false;
    return false;
  }
  ++m_moneyNum;
  SetText(m_Money, BalanceText(m_moneyNum));
  return true;
}

void HomePanel::OnFrame() {
  if (!m_isNumAnim || !engine().input.GetPointerDown()) return;
  m_isNumAnim = false;
  // This also brings m_moneyNum up to the balance, so a further CountOneCoin would find nothing
  // left to add.
  ShowFigures();
  m_CountUp.Stop();
}

qv::Vec2 HomePanel::GetCoinPos() const { return m_coin ? m_coin->worldPosition() : qv::Vec2{}; }
