// The game flow at the end of a game: game over, the continue offer, the
// milestone panel's continue, restarting and going home.
#include "core/GameManager.h"

// Later: each of these flows.
void GameManager::GameOver() {}
void GameManager::OpenContinuePanel() {}
void GameManager::ContinueGame() {}
void GameManager::ContinueToGameOver() {}
void GameManager::AchievementContinue() {}
void GameManager::GameRestart() {}
void GameManager::GameHome() {}
