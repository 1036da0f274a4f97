// The game flow's rewarded videos: the continue panel's video, the videos
// handed on behind the loading cover, the video for coins and the outcomes.
#include <optional>

#include "ads/ADScript.h"
#include "ads/GAEvent.h"
#include "board/GamePlayManager.h"
#include "data/GameDataManager.h"
#include "flow/GameManager.h"
#include "ui/GameUIManager.h"

void GameManager::WatchAD() {
  GamePlayManager::Instance()->ChangeState(GamePlayManager::GameState::Pause);
  GameUIManager::Instance()->TimerState(false);
  ADScript::Instance()->ShowRewardAD([](bool watched) {
    if (watched) {
      GameManager::Instance()->ContinueGame();
    } else {
      GameManager::Instance()->ContinueToGameOver();
    }
  });
}

void GameManager::ShowVideo(GAEvent::EAdName type) {
  GameUIManager::Instance()->ShowLoading(
      [this, type] {
        GAEvent::Instance()->ShowVideo(type);
        m_ShowAd = true;
        m_showVideoType = type;
      },
      0);
}

void GameManager::WatchVideoGetMoney() {
  ADScript::Instance()->ShowRewardAD([](bool watched) { GameManager::Instance()->RewardVideoGetMoney(watched); });
}

void GameManager::RewardVideoEnd(bool state) {
  if (!state) {
    ContinueToGameOver();
    return;
  }
  ContinueGame();
  GAEvent& events = *GAEvent::Instance();
  events.Continue();
  events.Continueing_Video();
  GameDataManager& data = *GameDataManager::Instance();
  const int day = data.GameDay();
  events.Video_Continue(day, data.ContineuVideo());
}

void GameManager::RewardVideoGetMoney(bool state) {
  if (!state) return;
  GAEvent::Instance()->Ads_Income();
  GameDataManager::Instance()->AddMoney(WatchVideoMoney, "a video watched for coins");
  GameUIManager::Instance()->ShowGameOverMoneyAnim(false, WatchVideoMoney);
}

void GameManager::DoubleMoney() {
  GamePlayManager& board = *GamePlayManager::Instance();
  const int earned = board.GetMoney;
  const std::optional<int> doubled = GameDataManager::Instance()->DoubleMoney(earned);
  if (!doubled) return;
  board.GetMoney = *doubled;
  GameUIManager::Instance()->ShowGameOverMoneyAnim(true, earned);
}

bool GameManager::GameOverWatch() {
  GameOvertoWatch();
  return true;
}

void GameManager::GameOvertoWatch() {
  GameUIManager::Instance()->CloseGameOverWatch(nullptr, 0);
  ShowVideo(GAEvent::EAdName::overVideo);
}

void GameManager::OnClickOpenWatch() {
  GameUIManager::Instance()->CloseWatchBtn();
  GameOvertoWatch();
}
