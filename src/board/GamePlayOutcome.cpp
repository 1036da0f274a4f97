// The outcomes the board decides for itself: game over and the level win,
// the continue, the bonus clear and the milestones.
#include "board/GamePlayManager.h"

// Later: each of these steps.
bool GamePlayManager::CheckGameOver() { return false; }
bool GamePlayManager::checkGameWin() { return GameWin; }
void GamePlayManager::ContinueGame() {}
void GamePlayManager::ToBouns() {}
void GamePlayManager::openAchievement(int /*num*/) {}
void GamePlayManager::gaProcessBigNumCount(int /*num*/) {}
