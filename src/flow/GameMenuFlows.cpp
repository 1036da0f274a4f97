// The game flow's part in the menus: the sound, vibration and motion switches, the
// skin store and buying a skin.
#include "ads/GAEvent.h"
#include "audio/AudioManager.h"
#include "board/GamePlayManager.h"
#include "data/GameDataManager.h"
#include "flow/GameManager.h"
#include "ui/GameUIManager.h"

namespace {

using State = GamePlayManager::GameState;

State BoardState() { return GamePlayManager::Instance()->State(); }

// Only the home screen's switches are reported (the board rests in None there).
void ReportOnHome(void (GAEvent::*event)()) {
  if (BoardState() == State::None) (GAEvent::Instance()->*event)();
}

// The setting is stored before the two refreshes, so the music and the open panel are brought up
// to date after the change and not before it.
void SetAudio(bool on) {
  ReportOnHome(&GAEvent::GameSound);
  GameDataManager::Instance()->AudioState(on);
  AudioManager::Instance()->RefreshMusic();
  GameUIManager::Instance()->RefreshCurrentPanel();
}

void SetPhoneShake(bool on) {
  ReportOnHome(&GAEvent::GameShock);
  GameDataManager::Instance()->PhoneShakeState(on);
  GameUIManager::Instance()->RefreshCurrentPanel();
}

// Unlike the sound and vibration switches, this one reports no event, on the home screen or
// elsewhere.
void SetReduceMotion(bool on) {
  GameDataManager::Instance()->ReduceMotionState(on);
  GameUIManager::Instance()->RefreshCurrentPanel();
}

}  // namespace

void GameManager::GameAudio() { SetAudio(true); }
void GameManager::GameNoAudio() { SetAudio(false); }
void GameManager::GamePhoneShake() { SetPhoneShake(true); }
void GameManager::GameNOPhoneShake() { SetPhoneShake(false); }
void GameManager::GameReduceMotion() { SetReduceMotion(true); }
void GameManager::GameFullMotion() { SetReduceMotion(false); }

// The board's state tells where the store was opened from: None reports the home event, GameOver
// the end-of-game one. In another state nothing is reported, but the panel opens all the same.
void GameManager::GameStore() {
  if (BoardState() == State::None) GAEvent::Instance()->GameShop();
  if (BoardState() == State::GameOver) GAEvent::Instance()->End_Shop();
  GameUIManager::Instance()->OpenStorePanel(nullptr, 0);
}

void GameManager::CloseGameStore() { GameUIManager::Instance()->CloseStorePanel(nullptr, 0); }

void GameManager::UnlockSkin(SkinType type, int price) {
  GameUIManager& ui = *GameUIManager::Instance();
  // The purchase itself decides: on false only the tip appears, and the report, the panels and the
  // skin in use stay untouched.
  if (!GameDataManager::Instance()->UnlockSkin(type, price)) {
    ui.SystemTips(GameUIManager::ESystemType::SkinNotEnough);
    return;
  }
  GAEvent::Instance()->BuySkin(static_cast<int>(type));
  ui.UnlockSkin(type);
  // False because this is a change during play; start-up is the caller that passes true.
  UseSkin(type, false);
}
