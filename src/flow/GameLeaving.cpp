// The app's life: going to the background and quitting save the game in
// progress for the unfinished-game pop-up of the next launch (any other game
// is closed); coming back restarts the waiting board and asks for the resume
// placement, and settles an older-road video that never reported.
#include "ads/ADScript.h"
#include "board/GamePlayManager.h"
#include "core/DebugManager.h"
#include "data/GameDataManager.h"
#include "data/GameMode.h"
#include "flow/GameManager.h"
#include "platform/Engine.h"
#include "ui/GameUIManager.h"

namespace {

using EAdName = GAEvent::EAdName;

}  // namespace

int GameManager::GetTimeStamp(const qv::DateTime& from) {
  return static_cast<int>(qv::WallClock::EpochSeconds(from));
}

void GameManager::OnAppPause(bool paused) {
  DebugManager::Instance()->Log(std::string("GameManager.OnApplicationPause ") + (paused ? "true" : "false"));
  if (!paused) return;
  lastPauseAppTime = GetTimeStamp(engine().wallClock.Now());
  // The phone may end a paused app without another word: the game is kept now.
  SaveOnLeaving("OnApplicationPause");
}

void GameManager::OnAppQuit() { SaveOnLeaving("OnApplicationQuit"); }

void GameManager::SaveOnLeaving(const char* notification) {
  DebugManager::Instance()->Log(std::string("GameManager.") + notification + " save");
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

void GameManager::OnAppFocus(bool focused) {
  if (!focused) return;
  DebugManager::Instance()->Log("GameManager.OnApplicationFocus");
  if (m_ShowAd) {
    if (m_showVideoType != EAdName::unknow) {
      DebugManager::Instance()->Log(std::string("GameManager.OnApplicationFocus awaiting the video ") +
                                    GAEvent::AdName(m_showVideoType));
      m_isCallback = 1;
      engine().routines.Stop(m_CheckCallBack);
      m_CheckCallBack = engine().routines.AtEndOfFrame([this] { checkCallBack(); }, this);
    }
  } else if (m_Resume && !m_OpenRank && !GameUIManager::Instance()->ISPopOpen()) {
    if (!GameUIManager::Instance()->UIState() && GameDataManager::Instance()->m_GameMode != kLevelMode) {
      GamePlayManager::Instance()->GameStartForWait();
    }
    GAEvent& events = *GAEvent::Instance();
    events.FetchAndShowBigAD(EAdName::resume, PlacementShowAction(2, EAdName::resume),
                             [] { GAEvent::Instance()->Ads_Resume_All(); }, [] { GAEvent::Instance()->Ads_NO_ALL(); });
  }
  GAEvent::Instance()->ResumeO();
  m_OpenRank = false;
}

void GameManager::checkCallBack() {
  m_CheckCallBack = 0;
  if (m_isCallback == 1) {
    DebugManager::Instance()->Log(std::string("GameManager.checkCallBack 没有调用回调,调用失败回调.VideoType:") +
                                  GAEvent::AdName(m_showVideoType));
    m_isCallback = 0;
    // Settled here for good: the video's own result, if it ever comes, pays nothing.
    ADScript::Instance()->ForgetRewardAD();
    if (m_showVideoType == EAdName::test) {
      RewardVideoEnd(false);
    } else if (m_showVideoType != EAdName::overVideo) {
      DebugManager::Instance()->LogError(std::string("SDKCallback.OnRewardedVideoFailCallBack 未知的VideoType") +
                                         GAEvent::AdName(m_showVideoType));
    }
    SetVideoType(EAdName::unknow);
  } else if (m_isCallback == 2) {
    DebugManager::Instance()->Log("GameManager.checkCallBack 调用了回调");
    m_isCallback = 0;
  }
}
