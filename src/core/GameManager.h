#pragma once

#include "core/MonoSingleton.h"
#include "skins/SkinType.h"

// The game flow: brings the managers up in their fixed order, decides at the
// end of loading between the unfinished-game pop-up and the home screen, and
// starts games.
class GameManager : public Toolkit::MonoSingleton<GameManager> {
 public:
  static constexpr int WatchVideoMoney = 25;

  bool isLoaded = false;  // set by the start-up loading bar when it completes

  // Starts a game of the mode (0 classic, 1 hard, 2 levels).
  void GameStart(int mode);
  // The unfinished-game pop-up's three choices.
  void PopContinueGame();
  void PopNewGame();
  void PopGameHome();
  // The end of a game and the continue offer (button handlers and the
  // board's game-over step).
  void GameOver();
  void OpenContinuePanel();
  void ContinueGame();
  void ContinueToGameOver();
  void AchievementContinue();
  void GameRestart();
  void GameHome();
  // Applies a skin to the scene's pictures; awake forces it at start-up.
  void UseSkin(SkinType type, bool awake);
  // The first shot of the classic tutorial completes it.
  void CompleteCourse();

  // The end of loading: the unfinished-game pop-up or the home screen.
  void OnLoadFinishCallBack();

  bool Resume() const { return m_Resume; }

 protected:
  void OnSceneLoaded() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  SkinType m_Type = SkinType::Wooden;  // the skin last applied
  bool m_Resume = false;               // loading has finished
};
