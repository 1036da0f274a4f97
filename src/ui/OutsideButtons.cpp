// The router's handlers of buttons that belong to no panel's own class.
#include <optional>

#include "ads/GAEvent.h"
#include "board/GamePlayManager.h"
#include "core/Once.h"
#include "data/GameDataManager.h"
#include "data/GameLevelManger.h"
#include "ui/GameUIManager.h"

void GameUIManager::OnClickNextLevel() {
  GameDataManager& data = *GameDataManager::Instance();
  data.ComingNextLevel();
  data.SelectLevel(data.GameLevel());
  GameLevelManger::Instance()->RefreshLevelData(data.GameLevel());
  GamePlayManager& board = *GamePlayManager::Instance();
  if (const std::optional<bool> speedRise = data.InitCurLevelData()) board.SetLevelUpContent(*speedRise);
  board.Show();
  board.RefreshInitInfo();
  CloseCurrentPanel(Once([] { GamePlayManager::Instance()->GameStartForWait(); }), 0);
}

void GameUIManager::OnClickContinueHeart() { GAEvent::Instance()->ContinuePIC(); }

void GameUIManager::OnClickOpenLevelSelect() {
  // A locked level mode has no levels to choose from: the entry offers the
  // unlock instead, whichever of the two buttons the player reached.
  if (GameDataManager::Instance()->m_LevelUnlock == 0) {
    OnClickOpenMessageBox();
    return;
  }
  // Without a level select the screen behind stays: no dead end.
  if (!m_levelSelectPanel) return;
  CloseCurrentPanel(
      [] { GameUIManager::Instance()->OpenLevelSelectPanel([] { GAEvent::Instance()->StopFetchAd(); }, 0); },
      0);
}

void GameUIManager::OnClickOpenMessageBox() {
  const GameDataManager& data = *GameDataManager::Instance();
  if (data.m_LevelUnlock == 0 && data.m_Money >= GameDataManager::LevelModeUnlockMoney) {
    OpenMessageBox(MessageBox::EMessageType::UnlockBox);
    if (m_Course) m_Course->Close(nullptr, 0);
    return;
  }
  SystemTips(ESystemType::LevelUnlockNotEnough);
}

void GameUIManager::OnclickOpenMessionHelp() {
  GamePlayManager& board = *GamePlayManager::Instance();
  if (!board.GameInPlay()) return;
  GAEvent::Instance()->Game_Help();
  if (MessageBox* box = m_messageBox.get()) box->RememberBoardState(board.State());
  board.GamePause();
  board.HideHitTextTweener();
  OpenMessageBox(MessageBox::EMessageType::Help);
}
