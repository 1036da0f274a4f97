#include "board/GamePlayManager.h"

#include <iterator>
#include <utility>

#include "ads/ADScript.h"
#include "ads/GAEvent.h"
#include "board/Brick.h"
#include "board/Next.h"
#include "board/SiteFactoryManager.h"
#include "board/StackCreep.h"
#include "board/TextTweener.h"
#include "board/TouchColumns.h"
#include "core/DebugManager.h"
#include "data/GameDataManager.h"
#include "data/GameLevelManger.h"
#include "data/GameMode.h"
#include "platform/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/text/Format.h"

void GamePlayManager::Init() {
  RefreshInitInfo();
  Hide();
  if (m_Rect.IsUnset() && m_Canvas) m_Rect = m_Canvas->GetComponent<qv::RectTransform>();
  m_MousePos = {0, 0};
  RefreshCoins();
  ADScript::Instance()->Init();
  DebugManager::Instance()->Log("Call ShowBannerAD");
}

const char* GamePlayManager::StateName(GameState state) {
  static constexpr const char* kNames[] = {"None",  "CourseHandle", "StartWait",    "Handle",   "Check",      "Tween",
                                           "Pause", "ContinueWait", "GameOver",     "LevelCourse", "LevelAnim"};
  // The names stand in the order of the enum's values, 0 to 10, and a new state needs its name at
  // the same place. A negative value turns into a huge index and gives "None" too.
  const auto index = static_cast<size_t>(state);
  return index < std::size(kNames) ? kNames[index] : "None";
}

BoardSnapshot GamePlayManager::Snapshot() const {
  BoardSnapshot snapshot;
  for (const auto& [column, bricks] : m_BricksDic) {
    std::vector<int>& values = snapshot.columns[column];
    for (const auto& brick : bricks) {
      // A merge past the top (a chain of three 8192s makes 32768) stands
      // until the next pass turns it into the bonus brick; it is kept as one
      // doubling above the top, which the stored board takes and the next
      // pass reads as past it all the same.
      if (brick) values.push_back(brick->m_Number > m_MaxValue ? 2 * m_MaxValue : brick->m_Number);
    }
  }
  snapshot.mergeCounters = m_BrickNumDic;
  snapshot.downValue = m_DownValue;
  snapshot.gameTime = m_gameTime;
  return snapshot;
}

void GamePlayManager::SaveSettledBoard() const {
  GameDataManager::Instance()->SaveSettledBoard(m_Score, m_ContinueGame, Snapshot());
}

void GamePlayManager::Show() {
  if (qv::GameObject* content = m_Content.get()) content->SetActive(true);
}

void GamePlayManager::Hide() {
  qv::GameObject* content = m_Content.get();
  if (!content) return;
  content->SetActive(false);
  // It shows again at once, under a panel leaving or as home closes.
  engine().renderer().PrepareAheadFor(*content);
}

void GamePlayManager::OnFrame() {
  // A press while the board waits for the player's aim takes the player on:
  // a placement asked for meanwhile is not taken any more.
  const bool waitsForAim =
      m_State == GameState::CourseHandle || m_State == GameState::StartWait || m_State == GameState::LevelCourse;
  if (waitsForAim && engine().input.GetPointerDown()) GAEvent::Instance()->StopFetchAd();
  switch (m_State) {
    case GameState::CourseHandle:
      CourseHandle();
      break;
    case GameState::StartWait:
      Aim(true);
      break;
    case GameState::Handle:
      // A won level stops the step before the mission counter.
      if (checkGameWin()) return;
      if (CheckGameOver()) break;
      Aim(false);
      Movement();
      break;
    case GameState::Check:
      Check();
      Movement();
      break;
    case GameState::Tween:
      Tween();
      Movement();
      break;
    case GameState::LevelCourse:
      LevelCourseHandle();
      break;
    default:
      break;
  }
  RefreshGamingLevelUINum();
}

void GamePlayManager::RefreshGamingLevelUINum() {
  if (GameDataManager::Instance()->m_GameMode != kLevelMode) return;
  qv::Text* counter = MissionText(kMissionProgressChild);
  if (!counter) return;
  const int value = GetMissionNum();
  // A value without an entry leaves the counter's text as it was in the merge and position
  // missions.
  const auto made = m_BrickNumDic.find(value);
  switch (GameLevelManger::Instance()->m_CurMission) {
    case Missiontype::Existnum:
      counter->text = std::to_string(GetMapNumCount(value));
      break;
    case Missiontype::Mergenum:
      if (made != m_BrickNumDic.end()) counter->text = std::to_string(made->second);
      break;
    case Missiontype::Position:
      if (made != m_BrickNumDic.end()) counter->text = std::to_string(SiteFactoryManager::Instance()->GetCompleteNum());
      break;
    default:
      break;
  }
}

void GamePlayManager::UpdatePointer() {
  const qv::RectTransform* rect = m_Rect.get();
  if (!rect) return;
  m_MousePos = engine().renderer().mapping().ScreenToLocal(engine().input.pointerPosition(), rect->gameObject());
}

int GamePlayManager::calculateIndex() const { return TouchColumnAt(m_MousePos.x); }

qv::Vec2 GamePlayManager::TouchColumnCentre(int column) const {
  // Half a width past the column's own left edge: column 2 lies 2.5 widths from kTouchLeftEdge.
  // Without a rectangle the local point is returned unconverted.
  const auto localX = static_cast<float>(kTouchLeftEdge + kTouchColumnWidth * (column + 0.5));
  const qv::RectTransform* rect = m_Rect.get();
  return rect ? rect->gameObject().LocalToWorld({localX, 0}) : qv::Vec2{localX, 0};
}

void GamePlayManager::Aim(bool firstShot) {
  Next* next = m_Next.get();
  if (!next || Host().PanelInTheWay()) return;
  const qv::Input& input = engine().input;
  UpdatePointer();
  if (input.GetPointerDown() && PressArmsAim(input.ViewportPosition().y)) {
    m_Press = true;
    next->Init(calculateIndex(), next->Value());
  }
  if (!m_Press) return;
  if (input.GetPointer()) {
    next->Init(calculateIndex(), next->Value());
    return;
  }
  if (!input.GetPointerUp()) return;
  m_CombineOneTimes = 0;
  // The first shot also ends the hint and shows a due speed-up banner.
  if (firstShot) {
    if (TextTweener* hint = m_TextTweener.get()) {
      hint->Stop();
      hint->Hide();
    }
    LevelUpTween();
  }
  Selected(calculateIndex(), next->Value());
  m_Press = false;
}

void GamePlayManager::CourseHandle() {
  if (GuidedShot(2, 0)) Host().CompleteCourse();
}

void GamePlayManager::LevelCourseHandle() {
  UpdatePointer();
  // At this step of level 5 the guided shot goes into the next column; the
  // lane that takes the press moves with it.
  constexpr int kShiftedLevel = 5;
  constexpr int kShiftedStep = 3;
  constexpr float kShiftedLane = 0.2f;
  const bool shifted = GameDataManager::Instance()->m_GameLevel == kShiftedLevel &&
                       GameLevelManger::Instance()->m_courseProcess == kShiftedStep;
  GuidedShot(shifted ? 3 : 2, shifted ? kShiftedLane : 0);
}

bool GamePlayManager::GuidedShot(int column, float laneShift) {
  Next* next = m_Next.get();
  if (!next || Host().MessageBoxOpen()) return false;
  const qv::Input& input = engine().input;
  if (input.GetPointerDown()) {
    const qv::Vec2 viewport = input.ViewportPosition();
    if (PressInTutorialLane({viewport.x - laneShift, viewport.y})) {
      m_Press = true;
      next->Init(column, next->Value());
      Host().StopCourse();
    }
  }
  if (!m_Press || !input.GetPointerUp()) return false;
  m_CombineOneTimes = 0;
  Selected(next->Index(), next->Value());
  m_Press = false;
  return true;
}

void GamePlayManager::Movement() {
  // m_DownValue is the target depth and advances with the frame's time. The container's new
  // position is worked out from its present one and that target, so a push-back changes the number
  // first and the picture follows.
  m_DownValue = StackCreep::Advance(m_DownValue, GameDataManager::Instance()->m_DownSpeed, engine().clock.deltaTime());
  if (qv::GameObject* root = m_ContentRoot.get()) root->SetLocalPosition(StackCreep::Ease(root->localPosition(), m_DownValue));
}

void GamePlayManager::GameStartForWait() {
  const GameDataManager& data = *GameDataManager::Instance();
  if (data.m_GameMode != kClassicMode) {
    Host().ShowMission([this] {
      ShowHint(true);
      m_State = GameState::StartWait;
    });
  } else if (!data.m_Course) {
    ShowHint(false);
    m_State = GameState::CourseHandle;
    Host().ShowCourseFinger();
  } else {
    ShowHint(true);
    m_State = GameState::StartWait;
  }
}

void GamePlayManager::ShowHint(bool shown) {
  TextTweener* hint = m_TextTweener.get();
  if (!hint) return;
  if (shown) {
    hint->Show(-1, 0);
  } else {
    hint->Hide();
  }
}

void GamePlayManager::GamePlay() {
  const GameState pausedFrom = std::exchange(m_PausedFrom, GameState::None);
  if (pausedFrom == GameState::CourseHandle || pausedFrom == GameState::LevelCourse) {
    m_State = pausedFrom;
    Host().ShowCourseFinger();
    return;
  }
  // Before the first shot the board waits for it again; after it, pending
  // animations finish and merges are checked before aiming resumes.
  const TextTweener* hint = m_TextTweener.get();
  const bool beforeFirstShot = hint && hint->gameObject().activeSelf();
  m_State = beforeFirstShot ? GameState::StartWait : GameState::Tween;
}
