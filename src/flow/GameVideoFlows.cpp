// The game flow's rewarded videos and interstitials: the continue panel's
// video, the game-over and doubling videos behind the loading cover, the
// video for coins, their outcomes, and the interstitial placements.
#include <optional>

#include "ads/ADScript.h"
#include "ads/GAEvent.h"
#include "board/GamePlayManager.h"
#include "core/DebugManager.h"
#include "data/GameDataManager.h"
#include "flow/GameManager.h"
#include "ui/GameUIManager.h"

namespace {

using EAdName = GAEvent::EAdName;
using State = GamePlayManager::GameState;

// A daily counter of the placement counted, and its daily event raised.
using DailyEvent = void (GAEvent::*)(int day, int times);
using DailyCount = int (GameDataManager::*)();
// One interstitial placement: its number as held in m_BigADType, its plain event, the counter that
// returns the day's count, and the event that takes the day with that count.
struct PlacementCount {
  int placement;
  void (GAEvent::*event)();
  DailyCount count;
  DailyEvent daily;
};
constexpr PlacementCount kPlacementCounts[] = {
    {1, &GAEvent::Open, &GameDataManager::OpenVideo, &GAEvent::Video_Open},
    {2, &GAEvent::Resume, &GameDataManager::ResumVideo, &GAEvent::Video_Resume},
    {3, &GAEvent::Pause, &GameDataManager::PauseVideo, &GAEvent::Video_Pause},
    {4, &GAEvent::BigEnd, &GameDataManager::BigEndVideo, &GAEvent::Video_BigEnd},
    {5, &GAEvent::Middle, &GameDataManager::MiddleVideo, &GAEvent::Video_Middle},
};

}  // namespace

// The board is paused and the offer's countdown stopped before the video is asked for, so the
// offer cannot run out meanwhile. The first callback takes the outcome and goes on with the game
// or ends it; the second undoes both steps.
void GameManager::WatchAD() {
  GamePlayManager::Instance()->ChangeState(State::Pause);
  GameUIManager::Instance()->TimerState(false);
  m_ShowAd = true;
  ADScript::Instance()->ShowRewardAD(
      [this](bool watched) {
        // Cleared before the game goes on or ends, so ShowAd() no longer reports a video out while
        // those steps run.
        m_ShowAd = false;
        if (watched) {
          ContinueGame();
        } else {
          ContinueToGameOver();
        }
      },
      [this] {
        // No video came: the offer goes on where it stopped, and its
        // countdown may still end the game.
        m_ShowAd = false;
        GamePlayManager::Instance()->ChangeState(State::ContinueWait);
        GameUIManager::Instance()->TimerState(true);
      });
}

void GameManager::ShowVideo(EAdName type) {
  GameUIManager::Instance()->ShowLoading(
      [this, type] {
        // Marked only once the loading cover calls back, not at the press: until then ShowAd() and
        // VideoType() keep their earlier values.
        m_ShowAd = true;
        m_showVideoType = type;
        // The kind travels in the callback, because SettleVideo clears m_showVideoType before it
        // pays. When no video comes, SetVideoType(unknow) also clears m_ShowAd, and nothing is
        // paid.
        ADScript::Instance()->ShowRewardAD([this, type](bool watched) { SettleVideo(type, watched); },
                                           [this] { SetVideoType(EAdName::unknow); });
      },
      0);
}

void GameManager::SettleVideo(EAdName type, bool watched) {
  // A result in the frame the app came back in counts as come: the watchdog
  // lets it be.
  if (m_isCallback == 1) m_isCallback = 2;
  // The request is forgotten before the outcome is carried out, so the reward steps already run
  // with no video awaited.
  SetVideoType(EAdName::unknow);
  // An unwatched video differs by kind: doubleVideo does nothing, overVideo passes false on and
  // RewardVideoGetMoney returns at once, while test ends the game through ContinueToGameOver.
  switch (type) {
    case EAdName::doubleVideo:
      if (watched) DoubleMoney();
      break;
    case EAdName::overVideo:
      RewardVideoGetMoney(watched);
      break;
    case EAdName::test:
      RewardVideoEnd(watched);
      break;
    default:
      DebugManager::Instance()->LogError(std::string("GameManager.SettleVideo no video of the kind ") +
                                         GAEvent::AdName(type));
      break;
  }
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
  // A statement of its own, since C++ leaves the order in which arguments are evaluated open: this
  // way GameDay runs before the counter.
  const int day = data.GameDay();
  events.Video_Continue(day, data.ContineuVideo());
}

void GameManager::RewardVideoGetMoney(bool state) {
  if (!state) return;
  GAEvent::Instance()->Ads_Income();
  GameDataManager::Instance()->PayVideoCoins(WatchVideoMoney, "a video watched for coins");
  GameUIManager::Instance()->ShowGameOverMoneyAnim(false, WatchVideoMoney);
}

// The amount is read first, because the board's figure is overwritten below. With 40 coins earned,
// the board takes the total handed back, while the panel shows the 40 that arrive. Without a value
// neither changes.
void GameManager::DoubleMoney() {
  GamePlayManager& board = *GamePlayManager::Instance();
  const int earned = board.GetMoney;
  const std::optional<int> doubled = GameDataManager::Instance()->DoubleMoney(earned);
  if (!doubled) return;
  board.GetMoney = *doubled;
  GameUIManager::Instance()->ShowGameOverMoneyAnim(true, earned);
}

// The result is true whether or not a video comes, as ShowVideo reports its outcome only through
// callbacks.
bool GameManager::GameOverWatch() {
  GameOvertoWatch();
  return true;
}

void GameManager::GameOvertoWatch() {
  GameUIManager::Instance()->CloseGameOverWatch(nullptr, 0);
  ShowVideo(EAdName::overVideo);
}

void GameManager::OnClickOpenWatch() {
  GameUIManager::Instance()->CloseWatchBtn();
  GameOvertoWatch();
}

// The argument is ignored: timers, flag and counts are handled alike for either value. The
// placement comes from m_BigADType alone, which must therefore be set before the interstitial
// shows.
void GameManager::BigVideoEnd(bool) {
  GAEvent& events = *GAEvent::Instance();
  events.ResetTimer();
  m_ShowAd = false;
  GameDataManager& data = *GameDataManager::Instance();
  // The flag lets Process_Cover go out for the first interstitial only, for as long as it stays
  // set.
  if (!data.m_process_cover) {
    data.m_process_cover = true;
    events.Process_Cover();
  }
  // The first matching row ends the method: for 3 it raises Pause, counts with PauseVideo and
  // passes day and count to Video_Pause. A number with no row, such as the initial 0, reaches the
  // error below.
  for (const PlacementCount& counted : kPlacementCounts) {
    if (counted.placement != m_BigADType) continue;
    (events.*counted.event)();
    const int day = data.GameDay();
    (events.*counted.daily)(day, (data.*counted.count)());
    return;
  }
  DebugManager::Instance()->LogError("GameManger.BigVideoEnd error 未知的m_BigADType" + std::to_string(m_BigADType));
}

void GameManager::ShowFullAd(const std::function<void()>& onDone) {
  if (onDone) onDone();
}

// Placement and ad are captured by value, since the action can be run after this call has
// returned. The number has to match a row of kPlacementCounts for BigVideoEnd to count it.
GAEvent::Action GameManager::PlacementShowAction(int placement, EAdName ad) {
  return [this, placement, ad] {
    m_BigADType = placement;
    GameUIManager::Instance()->ShowLoading([ad] { GAEvent::Instance()->ShowBigAd(ad); }, 0);
    m_ShowAd = true;
  };
}

void GameManager::RequestOpenPlacement(GAEvent::Action analytics) {
  GAEvent::Instance()->FetchAndShowBigAD(EAdName::open, PlacementShowAction(1, EAdName::open), std::move(analytics),
                                         [] { GAEvent::Instance()->Ads_NO_ALL(); });
}

void GameManager::OpenPauseAd() {
  GAEvent::Instance()->FetchAndShowBigAD(EAdName::pause, PlacementShowAction(3, EAdName::pause),
                                         [] { GAEvent::Instance()->Ads_Pause_ALL(); },
                                         [] { GAEvent::Instance()->Ads_NO_ALL(); });
}
