#pragma once

#include "ads/GAEvent.h"
#include "skins/SkinType.h"

// What the panels' buttons start in the game flow. The panels own this
// interface because the game flow sits above them; the flow implements it
// with its operations of the same names and installs it on the router at
// start-up (GameUIManager::SetFlow).
class GameFlow {
 public:
  // The start-up loading bar has filled.
  virtual void LoadFinished() = 0;
  // The unfinished-game pop-up.
  virtual void PopContinueGame() = 0;
  virtual void PopNewGame() = 0;
  virtual void PopGameHome() = 0;
  // The continue offer and the milestone panel.
  virtual void ContinueGame() = 0;
  virtual void ContinueToGameOver() = 0;
  virtual void AchievementContinue() = 0;
  // The pause panel.
  virtual void PauseContinue() = 0;
  virtual void GameRestart() = 0;
  virtual void PuaseHome() = 0;
  virtual void PauseRank() = 0;
  virtual void GameAudio() = 0;
  virtual void GameNoAudio() = 0;
  // The rating prompt's stars, the game-over panel's video, the store items.
  virtual void GradeGame(int starCount) = 0;
  virtual void ShowVideo(GAEvent::EAdName type) = 0;
  virtual void UseSkin(SkinType type) = 0;
  virtual void UnlockSkin(SkinType type, int price) = 0;
  // The coin page's video button.
  virtual void OnClickOpenWatch() = 0;

  // Stands in while no flow is installed: every call is one error line and
  // does nothing.
  static GameFlow& Missing();

 protected:
  ~GameFlow() = default;
};
