// The game flow's sound switches, pressed on any panel that has them.
#include "ads/GAEvent.h"
#include "board/GamePlayManager.h"
#include "core/GameManager.h"
#include "data/GameDataManager.h"
#include "ui/GameUIManager.h"

namespace {

void SetAudio(bool on) {
  // Only the home screen's switches are counted.
  if (GamePlayManager::Instance()->State() == GamePlayManager::GameState::None) GAEvent::Instance()->GameSound();
  GameDataManager::Instance()->AudioState(on);
  GameUIManager::Instance()->RefreshCurrentPanel();
}

}  // namespace

void GameManager::GameAudio() { SetAudio(true); }

void GameManager::GameNoAudio() { SetAudio(false); }
