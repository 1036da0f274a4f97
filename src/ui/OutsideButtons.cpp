// The router's handlers of buttons that belong to no panel's own class.
#include "ads/GAEvent.h"
#include "board/GamePlayManager.h"
#include "data/GameDataManager.h"
#include "data/GameLevelManger.h"
#include "ui/GameUIManager.h"

void GameUIManager::OnClickNextLevel() {
  GameDataManager& data = *GameDataManager::Instance();
  data.ComingNextLevel();
  data.SelectLevel(data.GameLevel());
  GameLevelManger::Instance()->RefreshLevelData(data.GameLevel());
  data.InitCurLevelData();
  GamePlayManager& board = *GamePlayManager::Instance();
  board.Show();
  board.RefreshInitInfo();
  CloseCurrentPanel([] { GamePlayManager::Instance()->GameStartForWait(); }, 0);
}

void GameUIManager::OnClickContinueHeart() { GAEvent::Instance()->ContinuePIC(); }
