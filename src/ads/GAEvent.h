#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/MonoSingleton.h"
#include "platform/time/WallClock.h"

// Names every event the game reports. Each event is one line handed to the
// log channel (DebugManager::Log); the log is the whole delivery.
// It also paces the interstitial placements: a flow asks for one with a show
// action, an analytics callback and a no-ad callback; the analytics callback
// runs once the pacing delay has passed unless the player touched the board
// first, and the no-ad callback instead when the player's ads are off.
class GAEvent : public Toolkit::MonoSingleton<GAEvent> {
 public:
  using Action = std::function<void()>;

  // The ad kinds of interstitial placements and rewarded videos.
  enum class EAdName : int {
    unknow = 0,
    open = 1,
    resume = 2,
    pause = 3,
    end = 4,
    test = 5,
    overVideo = 6,
    doubleVideo = 7,
  };

  // 2048 or 4096 after the achievement panel for that number opened; 0 once
  // the end interstitial has been accounted for.
  int m_FirstMergeNum = 0;
  // Engine time (seconds since the app started) when the current classic or
  // hard game began or was resumed.
  float m_GameTime = 0;
  // Classic games started since the app started; not stored.
  int m_OneGameCount = 0;

  // The kind's name as the event lines print it.
  static const char* AdName(EAdName type);

  // The current UTC date-time from the engine's wall clock; nothing while
  // there is no scene ("no date").
  static std::optional<qv::DateTime> GetUTC();

  // Restarts the play-time clock. Every start of a classic or hard game calls
  // it: a new game, a restart, and a stored game resumed from the pop-up.
  void StartGameTime();

  // Button events.
  void GameStart();  // also counts the game (OneGame) and starts the play-time clock
  void GameStartHard();  // also starts the play-time clock
  void GameMail();
  void GameWatchHomeIncome();
  void GameWatchOverIncome();
  void GameShop();
  void GameRank();
  void GameMenu();
  void GameShock();
  void GameSound();
  void Game_Stop();
  void Game_Help();
  void Game_ClikSkin(int index);
  void Game_HomeLevel();
  void Game_OverLevel();
  void Stop_continue();
  void Stop_restart();
  void Stop_BackToMenu();
  void Stop_Rank();
  void Pop_Continue();
  void Pop_NewGame();
  void Pop_BackToMenu();
  void Pop_Continue_Resume();
  void Pop_NewGame_Resume();
  void Pop_BackToMenu_Resume();
  void Continueing_Video();
  void Continueing_Skip();
  void End_Restart();
  void End_BackToMenu();
  void End_Shop();
  void End_Share();
  void End_Menu();

  // Progress events.
  void OneGame();
  void Process_Open();
  void Process_FirstTouch();
  void Process_FirstShoot();
  void Process_Cover();
  void Process2048(int t);
  void Process4096(int t);
  void Process8192(int t);
  void ProcessSuccessGame(int level);
  void ProcessUnlockLevel();
  void ProcessUnlockLevelDay(int day);  // only while the player is new
  void ProcessUnlockLevelGold(int goldNum);  // only while the player is new
  void HardModeDayTime(int time);
  void DayGameTime(int mode);
  void Score(int score);  // classic mode only
  void EveryGameTime();  // by the current game mode
  void EventLogin(int time);  // only on the login days that are reported

  // Ad opportunity events.
  void Ads_Open_All();
  void Ads_Resume_All();
  void Ads_Pause_ALL();
  void Ads_BigEnd_All();
  void Middle_All(int num);
  void Ads_NO_ALL();
  void ResumeO();
  void Open();
  void Resume();
  void Pause();
  void BigEnd();
  void Middle();
  void Continue();
  void ContinuePIC();
  void Ads_Income();
  void Ads_IncomeAll();

  // Daily ad counters: day is the day number since first play, times the
  // placement's count for the day including this one.
  void Video_Continue(int day, int times);
  void Video_Open(int day, int times);
  void Video_Resume(int day, int times);
  void Video_Pause(int day, int times);
  void Video_BigEnd(int day, int times);
  void Video_Middle(int day, int times);

  // Interstitial placements (open, resume, pause, end) and their pacing.
  void FetchAndShowBigAD(EAdName ADType, Action action, Action gaevent, Action noad);
  void ShowOpenAd(Action action, Action gaevent, Action noad);
  void ShowResumeAd(Action action, Action gaevent, Action noad);
  void ShowPauseAd(Action action, Action gaevent, Action noad);
  void ShowBigEndAd(Action action, Action gaevent, Action noad);
  // A touch on the board: the pending placement's analytics callback is dropped.
  void StopFetchAd();
  // An interstitial of the placement shows: the next ones wait longer.
  void ShowBigAd(EAdName ad);
  // An interstitial closed: the timers of the one that showed restart.
  void ResetTimer();

  // Pacing state: the timers restart (epoch seconds of the wall clock) when
  // an interstitial of their kind closes; a placement waits its interval
  // from then. Both intervals are 0 from the first frame until ShowBigAd.
  int64_t m_PauseDate = 0;
  float m_PauseInterval = 20;
  bool m_Pause = false;  // a pause interstitial shows
  int64_t m_ResumeDate = 0;
  float m_ResumeInterval = 15;
  bool m_Resume = false;  // a resume interstitial shows
  Action m_ShowAdCallBack;   // the last placement's show action; nothing runs it
  Action m_GaEventCallBack;  // waits for the delay to pass
  Action m_NoadCallBack;     // waits to run (ads off)
  bool m_FetchAd = false;    // a placement is pending; a touch on the board clears it
  float m_StartFetchTime = 0;  // engine time when the pending callbacks may run
  EAdName m_adName = EAdName::unknow;

  // Other events.
  void BuySkin(int index);
  void EmailTo();
  void SubmitScore(int score);
  void Share(int score);
  void DayTwoADEvent();

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  static void Send(const std::string& line);
  // Engine time in seconds since the app started; 0 while there is no scene.
  static float EngineTime();
};
