// Leaving the app: a game in progress, paused or not, is kept for the
// unfinished-game pop-up of the next launch; any other game is closed.
#include "board/GamePlayManager.h"
#include "core/DebugManager.h"
#include "data/GameDataManager.h"
#include "flow/GameManager.h"

// Later: the same save when the app goes to the background, and the
// return to the foreground.
void GameManager::OnAppQuit() {
  DebugManager::Instance()->Log("GameManager.OnAppQuit");
  using State = GamePlayManager::GameState;
  const GamePlayManager& board = *GamePlayManager::Instance();
  GameDataManager& data = *GameDataManager::Instance();
  const State state = board.State();
  if (state != State::GameOver && state != State::ContinueWait && state != State::None) {
    data.SaveDataForAppPause(board.m_Score, board.m_ContinueGame, board.Snapshot());
  } else if (m_Resume) {
    data.SaveDataForGameOver(0, 2, true);
  }
}
