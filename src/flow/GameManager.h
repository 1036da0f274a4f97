#pragma once

#include "ads/GAEvent.h"
#include "core/MonoSingleton.h"
#include "skins/SkinType.h"

// The game flow: brings the managers up in their fixed order, decides at the
// end of loading between the unfinished-game pop-up and the home screen,
// starts games and ends them: the continue offer, game over, the rating
// prompt, restarting, going home and the rewarded videos.
class GameManager : public Toolkit::MonoSingleton<GameManager> {
 public:
  static constexpr int WatchVideoMoney = 25;  // coins a video watched for coins pays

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
  // The HUD's pause button: the pause panel over a picture of the board, unless
  // a panel is open already or the mission banner plays.
  void GamePause();
  // The pause panel's buttons: back to the game, home (the paused game is
  // given up), the leaderboard.
  void GamePlay();
  void PauseContinue() { GamePlay(); }
  void PuaseHome();
  void PauseRank();
  // The sound and vibration switches of the home, game-over and pause
  // panels: the setting is stored at once and obeyed from then on, and the
  // open home or game-over panel shows the new switch.
  void GameAudio();
  void GameNoAudio();
  void GamePhoneShake();
  void GameNOPhoneShake();
  // The reduce-motion switch: on (no shake, no fireworks, panels unscaled), off.
  void GameReduceMotion();
  void GameFullMotion();
  // The store buttons: the skin store opens and closes.
  void GameStore();
  void CloseGameStore();
  // A skin bought at its price: paid, reported, shown by the panels and put
  // on; with too few coins the player is told so and nothing changes.
  void UnlockSkin(SkinType type, int price);
  // The rating prompt: opened by the game over every fifth finished game
  // until the player rates. Grade always returns false.
  bool Grade();
  void GradeGame(int starCount);
  // The game's page in the app store; closes the rating panel.
  void RateGame();
  // Rewarded videos. WatchAD is the continue panel's video; ShowVideo hands a
  // video of the kind on behind the loading cover; WatchVideoGetMoney is a
  // video for coins. The Reward... operations take a video's outcome.
  void WatchAD();
  void ShowVideo(GAEvent::EAdName type);
  void WatchVideoGetMoney();
  void RewardVideoEnd(bool state);
  void RewardVideoGetMoney(bool state);
  // The doubling video's reward: this game's coins paid once more, counted
  // twice on the board and shown arriving on the game-over panel.
  // Later: called by the doubling video's outcome (the rewarded videos).
  void DoubleMoney();
  // The game-over offer to watch a video for coins.
  bool GameOverWatch();
  void GameOvertoWatch();
  void OnClickOpenWatch();
  // Applies a skin to the scene's pictures; awake forces it at start-up.
  void UseSkin(SkinType type, bool awake);
  // The first shot of the classic tutorial completes it.
  void CompleteCourse();
  // The tutorial hand goes away.
  void StopCourse();

  // The end of loading: the unfinished-game pop-up or the home screen.
  void OnLoadFinishCallBack();

  bool Resume() const { return m_Resume; }
  // A video or interstitial was handed on and its end is not reported yet.
  bool ShowAd() const { return m_ShowAd; }
  GAEvent::EAdName VideoType() const { return m_showVideoType; }

 protected:
  void OnSceneLoaded() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  // A game in progress, paused or not, is stored for the next launch.
  void OnAppQuit() override;

 private:
  // The home panel, once the panels closing before it are out of the way.
  void OpenHomeAfterThePanelsClose();

  SkinType m_Type = SkinType::Wooden;  // the skin last applied
  bool m_Resume = false;               // loading has finished
  bool m_ShowAd = false;
  // The leaderboard was asked for since the app last came back to the front.
  // Later: read and cleared by the return to the foreground, which then skips
  // its resume interstitial once.
  bool m_OpenRank = false;
  GAEvent::EAdName m_showVideoType = GAEvent::EAdName::unknow;  // the video whose outcome is awaited
};
