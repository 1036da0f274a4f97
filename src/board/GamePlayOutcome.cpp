// The outcomes the board decides for itself: game over and the level win,
// the continue, the bonus clear and the milestones.
#include <algorithm>
#include <utility>

#include "ads/GAEvent.h"
#include "audio/AudioManager.h"
#include "audio/EffectManager.h"
#include "board/BoardForTheMission.h"
#include "board/Brick.h"
#include "board/GamePlayManager.h"
#include "board/MilestoneStage.h"
#include "board/StackBottom.h"
#include "core/DebugManager.h"
#include "data/Counter.h"
#include "data/GameDataManager.h"
#include "data/GameLevelManger.h"
#include "data/GameMode.h"
#include "i18n/Localization.h"
#include "platform/Engine.h"
#include "platform/tween/Tweens.h"
#include "skins/ConfigeManager.h"

namespace {

// The lost level's banner stays this long before it closes.
constexpr float kLostBannerSeconds = 1;

}  // namespace

// Counts list entries, so a destroyed brick still in a list would add to the height; Check runs
// DropDeadBricks before it gets here. An empty board gives 0.
int GamePlayManager::TallestColumn() const {
  size_t tallest = 0;
  for (const auto& [column, bricks] : m_BricksDic) tallest = std::max(tallest, bricks.size());
  return static_cast<int>(tallest);
}

// Returning true makes Check return without touching m_State, so the state stays Check and later
// passes land here again until the capture's callback runs EndAfterGameOver.
bool GamePlayManager::CheckGameOver() {
  // Decided once: the frames until its capture ends neither count the clock
  // nor take another capture.
  if (m_GameOverPending != 0) return true;
  if (GameDataManager::Instance()->m_GameMode == kLevelMode) m_gameTime -= engine().clock.deltaTime();
  const float containerY = m_ContentRoot ? m_ContentRoot->localPosition().y : 0;
  const StackBottom::Verdict verdict = StackBottom::Judge(containerY, TallestColumn(), m_gameTime);
  if (qv::GameObject* danger = m_NoticeDanger.get()) danger->SetActive(verdict.m_Danger);
  if (!verdict.m_GameOver) return false;
  // Pre-incrementing keeps the first serial at 1, since 0 means none pending. If game over 1 is
  // dropped by a rebuild and game over 2 follows, a late callback holding 1 no longer matches and
  // does nothing.
  const uint32_t serial = ++m_GameOverSerial;
  m_GameOverPending = serial;
  ConfigeManager::Instance()->CaptureScreenshot([board = qv::Ref<GamePlayManager>(this), serial] {
    // A rebuild in the meantime dropped this game over with its board.
    if (!board || board->m_GameOverPending != serial) return;
    board->m_GameOverPending = 0;
    board->EndAfterGameOver();
  });
  return true;
}

// The first game over of a game offers the continue; once m_ContinueGame is set, the next one is
// final. The state is set before the host is called, so whatever the host changes is not
// overwritten here.
void GamePlayManager::EndAfterGameOver() {
  BoardHost& host = Host();
  if (!m_ContinueGame) {
    m_State = GameState::ContinueWait;
    host.OfferContinue();
    return;
  }
  m_State = GameState::GameOver;
  if (GameDataManager::Instance()->m_GameMode != kLevelMode) {
    host.GameOver();
    return;
  }
  host.ShowLevelResult([host = &host] { host->CloseResultThenGameOver(kLostBannerSeconds); });
  AudioManager::Instance()->PlayFailAudio(nullptr, 0, *this);
}

bool GamePlayManager::checkGameWin() {
  // One exit serves two cases: a win already recorded returns true without paying again, and an
  // unmet mission returns false.
  if (GameWin || !GameLevelManger::Instance()->CheckGameWin(BoardForTheMission(*this))) return GameWin;
  GameDataManager& data = *GameDataManager::Instance();
  if (data.m_GameLevel == data.m_LevelUnlock) GAEvent::Instance()->ProcessSuccessGame(data.m_GameLevel);
  m_State = GameState::GameOver;
  GetMoney = SaturatingAdd(GetMoney, GameLevelManger::Instance()->m_CurReward);
  // The whole of this game's coins, those picked up already included.
  data.CollectMoney(GetMoney, "a level won");
  GameWin = true;
  data.UnlockNextLevel();
  ConfigeManager::Instance()->CaptureScreenshot([board = qv::Ref<GamePlayManager>(this), stopped = m_StepsStopped] {
    // A rebuild or the game left in the meantime dropped the win.
    if (!board || !board->GameWin || board->m_StepsStopped != stopped) return;
    board->Host().ShowLevelResult(nullptr);
    // The fireworks follow the win sound; their end closes the banner.
    AudioManager::Instance()->PlayWinAudio(
        [board, stopped] {
          // Tested again because the game can be left or rebuilt while the win sound plays.
          if (!board || !board->GameWin || board->m_StepsStopped != stopped) return;
          // Kept among the pending steps, so StopPendingSteps also kills the fireworks and
          // AnyPendingStep reports them.
          board->KeepPending(EffectManager::Instance()->PlayFireworksDisplay(
              [host = &board->Host()] { host->CloseResultThenGameOver(0); }));
        },
        0, *board);
  });
  return true;
}

// Leaves m_State alone; play resumes through ResumeAfterClear once the wait, the sinking and the
// rise are over.
void GamePlayManager::ContinueGame(bool usesUpTheContinue) {
  if (qv::GameObject* danger = m_NoticeDanger.get()) danger->SetActive(false);
  if (usesUpTheContinue) m_ContinueGame = true;
  m_DownValue = 0;
  After(ClearPlans::kContinueWaitSeconds, [this] {
    // BoardModel skips dead bricks but At counts them. With a dead entry ahead of A and B, the
    // model puts A at 0 while At(0) finds nothing, so the plan would hit the wrong bricks.
    DropDeadBricks();
    const ClearPlan plan = ClearPlans::ContinueCut(BoardModel());
    SinkOut(plan);
    RaiseStack(plan.m_Wait, [this] { ResumeAfterClear(); });
  });
}

// Check leaves the state to this method after a bonus, and Pause keeps further merge passes off
// while the chain runs: rise, sink, close the gaps, settle, resume.
void GamePlayManager::ToBouns() {
  m_State = GameState::Pause;
  m_DownValue = 0;
  RaiseStack(ClearPlans::kBonusRiseSeconds, [this] {
    DropDeadBricks();
    const ClearPlan plan = ClearPlans::BonusClear(BoardModel());
    SinkOut(plan);
    After(plan.m_Wait, [this] {
      // Survivors take the slot of their new place: if the middle of three bricks sank, the one
      // from index 2 is set up again at index 1.
      for (int column = 0; column < kMergeColumns; ++column) ReplaceColumn(column);
      After(ClearPlans::kBonusSettleSeconds, [this] { ResumeAfterClear(); });
    });
  });
}

// The plan must list each column from the bottom up, because every erase shifts the bricks below
// it: removing 4 and then 3 works, 3 and then 4 would miss. Bricks leave the lists while still
// sinking, so AnyBrickAnimating cannot see them and callers wait plan.m_Wait instead.
void GamePlayManager::SinkOut(const ClearPlan& plan) {
  for (const SinkOrder& sink : plan.m_Sinks) {
    Brick* brick = At(sink.m_Pos);
    if (!brick) continue;
    brick->MoveToDeep(sink.m_Delay);
    auto& column = m_BricksDic[sink.m_Pos.m_Array];
    column.erase(column.begin() + sink.m_Pos.m_Index);
  }
}

void GamePlayManager::ResumeAfterClear() { m_State = Host().PanelOpen() ? GameState::Pause : GameState::Tween; }

void GamePlayManager::After(float seconds, std::function<void()> step) {
  KeepPending(engine().tweens().DelayedCall(seconds, std::move(step), this));
}

// Without a container the same delay still runs, so the steps chained behind it are not lost.
void GamePlayManager::RaiseStack(float seconds, std::function<void()> then) {
  qv::GameObject* root = m_ContentRoot.get();
  if (!root) {
    After(seconds, std::move(then));
    return;
  }
  KeepPending(engine().tweens().MoveLocal(*root, {0, 0}, seconds).OnComplete(std::move(then)));
}

void GamePlayManager::KeepPending(qv::Tween tween) {
  // Finished steps are dropped on each addition, which keeps the list short over a long game.
  std::erase_if(m_PendingSteps, [](const qv::Tween& step) { return !step.IsActive(); });
  m_PendingSteps.push_back(tween);
}

// Finished steps may linger until the next KeepPending, so a non-empty list alone proves nothing.
bool GamePlayManager::AnyPendingStep() const {
  return std::any_of(std::begin(m_PendingSteps), std::end(m_PendingSteps),
                     [](const qv::Tween& step) { return step.IsActive(); });
}

// Killing tweens does not reach a screenshot under way. Zeroing the pending serial disarms a game
// over's callback, and the raised counter disarms a win's.
void GamePlayManager::StopPendingSteps() {
  for (qv::Tween& step : m_PendingSteps) step.Kill();
  m_PendingSteps.clear();
  m_GameOverPending = 0;
  ++m_StepsStopped;
}

void GamePlayManager::LeaveGame() {
  StopPendingSteps();
  m_PausedFrom = GameState::None;
  m_State = GameState::None;
}

// Check sets Handle before calling this, so the Pause set here for a due milestone wins; the
// reverse order would let play run on under the panel.
void GamePlayManager::openAchievement(int num) {
  GameDataManager& data = *GameDataManager::Instance();
  DebugManager::Instance()->Log("IsOpenAchieve:" + std::to_string(data.m_isOpenAchieve));
  if (data.m_GameMode == kLevelMode) return;
  const std::optional<MilestoneStage::Milestone> due = MilestoneStage::Due(data.m_isOpenAchieve, num);
  if (!due) return;
  data.m_isOpenAchieve = due->m_NewStage;
  m_State = GameState::Pause;
  // The sheet's "You have achieved {0}" in the player's language.
  Host().ShowMilestone(Localization::Instance()->GetLable("milestone.tip", std::to_string(due->m_Value), 0),
                       due->m_Value, [num] { GAEvent::Instance()->Middle_All(num); });
}

// Values outside 2048 to 8192 return quietly, so 1024 is ignored, while one inside that is not a
// case, such as 3000, is logged as an error.
void GamePlayManager::gaProcessBigNumCount(int num) {
  if (num < 2048 || num > 8192) return;
  GameDataManager& data = *GameDataManager::Instance();
  GAEvent& events = *GAEvent::Instance();
  switch (num) {
    case 2048:
      // The count is raised first, so the event's number includes this brick.
      events.Process2048(++data.m_process2048);
      break;
    case 4096:
      events.Process4096(++data.m_process4096);
      break;
    case 8192:
      events.Process8192(++data.m_process8192);
      break;
    default:
      DebugManager::Instance()->LogError("GamePlayManager.gaProcessBigNumCount error");
      break;
  }
}
