#pragma once

#include <functional>
#include <string>

#include "ads/GAEvent.h"
#include "core/MonoSingleton.h"
#include "platform/time/Routines.h"
#include "platform/time/WallClock.h"
#include "skins/SkinType.h"

// The game flow: brings the managers up in their fixed order, decides at the
// end of loading between the unfinished-game pop-up and the home screen,
// starts games and ends them: the continue offer, game over, the rating
// prompt, restarting, going home and the rewarded videos.
class GameManager : public Toolkit::MonoSingleton<GameManager> {
 public:
  static constexpr int WatchVideoMoney = 25;  // coins a video watched for coins pays

  bool isLoaded = false;  // set by the start-up loading bar when it completes
  // Set in the scene: the game's page in the app store (a good rating opens
  // it) and the link the share message ends with.
  std::string m_StorePage;
  std::string m_GameLink;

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
  // The end-of-game screenshot shared with the challenge text (the desktop:
  // the text to the clipboard, the picture to the desktop's viewer), the
  // phone's own share sheet, the mail and leaderboard buttons.
  void GameShare();
  void ShareScreenshotInAnroid();
  void OnClickSendMail();
  void GameRank();
  // Rewarded videos. WatchAD is the continue panel's video; ShowVideo plays a
  // video of the kind behind the loading cover (the game-over and doubling
  // videos); WatchVideoGetMoney is a video for coins. The Reward...
  // operations take a video's outcome.
  void WatchAD();
  void ShowVideo(GAEvent::EAdName type);
  void WatchVideoGetMoney();
  void RewardVideoEnd(bool state);
  void RewardVideoGetMoney(bool state);
  // The doubling video's reward: this game's coins paid once more, counted
  // twice on the board and shown arriving on the game-over panel.
  void DoubleMoney();
  // An interstitial closed (the host's message): the pacing timers restart
  // and the placement that showed it is counted.
  void BigVideoEnd(bool state);
  // Runs onDone if given; shows nothing.
  void ShowFullAd(const std::function<void()>& onDone);
  // The pause panel's placement.
  void OpenPauseAd();
  // Whole seconds from 1970-01-01 00:00 to from, on from's clock.
  static int GetTimeStamp(const qv::DateTime& from);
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
  // None awaited any more (unknow): the video has settled, so nothing holds
  // back the next return to the foreground.
  void SetVideoType(GAEvent::EAdName type) {
    m_showVideoType = type;
    if (type == GAEvent::EAdName::unknow) m_ShowAd = false;
  }
  // The reward watchdog's mark: 0 idle, 1 waiting for the host's message
  // since the app came back, 2 the message came.
  int IsCallBack() const { return m_isCallback; }
  void SetIsCallBack(int mark) { m_isCallback = mark; }
  int BigADType() const { return m_BigADType; }
  int LastPauseAppTime() const { return lastPauseAppTime; }

 protected:
  void OnSceneLoaded() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  // Leaving the app (the quit, and the pause into the background): a game in
  // progress, paused or not, is stored for the next launch. The return to
  // the foreground restarts the waiting board and asks for the resume
  // placement, unless an ad, a video, the pop-up or the leaderboard is in the way.
  void OnAppPause(bool paused) override;
  void OnAppFocus(bool focused) override;
  void OnAppQuit() override;

 private:
  // The home panel, once the panels closing before it are out of the way.
  void OpenHomeAfterThePanelsClose();
  // The save on leaving, named by the notification that asks for it.
  void SaveOnLeaving(const char* notification);
  // The reward watchdog: at the end of the frame the app came back in, a
  // video of the older road with no result yet is settled as failed.
  void checkCallBack();
  // A placement's show action: records the placement and marks an ad as
  // requested. (Nothing runs it: the pacing keeps it only.)
  GAEvent::Action PlacementShowAction(int placement, GAEvent::EAdName ad);
  // The opening placement, after the pop-up's choices and the first home.
  void RequestOpenPlacement(GAEvent::Action analytics);
  // The continue offer settled: its video, if one is still out, pays nothing.
  void ForgetContinueVideo();
  // A video of the kind settled: paid through its outcome, the request
  // forgotten, so nothing waits for it any more.
  void SettleVideo(GAEvent::EAdName type, bool watched);

  SkinType m_Type = SkinType::Wooden;  // the skin last applied
  bool m_Resume = false;               // loading has finished
  bool m_ShowAd = false;
  // The leaderboard was asked for since the app last came back to the front:
  // the return skips its resume placement once.
  bool m_OpenRank = false;
  int m_BigADType = 0;  // the placement whose interstitial shows: 1 open, 2 resume, 3 pause, 5 end
  GAEvent::EAdName m_showVideoType = GAEvent::EAdName::unknow;  // the video whose outcome is awaited
  int m_isCallback = 0;
  qv::RoutineId m_CheckCallBack = 0;  // the watchdog, while it waits
  int lastPauseAppTime = 0;  // when the app last went to the background
};
