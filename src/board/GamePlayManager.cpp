#include "board/GamePlayManager.h"

#include <iterator>

#include "board/Brick.h"
#include "board/Next.h"
#include "board/StackCreep.h"
#include "board/TouchColumns.h"
#include "core/DebugManager.h"
#include "data/GameDataManager.h"
#include "platform/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/text/Format.h"

void GamePlayManager::Init() {
  RefreshInitInfo();
  Hide();
  if (m_Rect.IsUnset() && m_Canvas) m_Rect = m_Canvas->GetComponent<qv::RectTransform>();
  m_MousePos = {0, 0};
  if (qv::Text* coins = CoinsText.get()) coins->text = qv::Format("{0:N0}", {int64_t{GameDataManager::Instance()->m_Money}});
  DebugManager::Instance()->Log("Call ShowBannerAD");
}

const char* GamePlayManager::StateName(GameState state) {
  static constexpr const char* kNames[] = {"None",  "CourseHandle", "StartWait",    "Handle",   "Check",      "Tween",
                                           "Pause", "ContinueWait", "GameOver",     "LevelCourse", "LevelAnim"};
  const auto index = static_cast<size_t>(state);
  return index < std::size(kNames) ? kNames[index] : "None";
}

void GamePlayManager::Show() {
  if (qv::GameObject* content = m_Content.get()) content->SetActive(true);
}

void GamePlayManager::Hide() {
  if (qv::GameObject* content = m_Content.get()) content->SetActive(false);
}

void GamePlayManager::OnFrame() {
  switch (m_State) {
    case GameState::StartWait:
      Aim(true);
      break;
    case GameState::Handle:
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

// The first shot also stops the waiting hint and shows a due speed-up
// banner; both come with the HUD.
void GamePlayManager::Aim(bool /*firstShot*/) {
  Next* next = m_Next.get();
  if (!next) return;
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
  Selected(calculateIndex(), next->Value());
  m_Press = false;
}

void GamePlayManager::Movement() {
  m_DownValue = StackCreep::Advance(m_DownValue, GameDataManager::Instance()->m_DownSpeed, engine().clock.deltaTime());
  if (qv::GameObject* root = m_ContentRoot.get()) root->SetLocalPosition(StackCreep::Ease(root->localPosition(), m_DownValue));
}

void GamePlayManager::GameStartForWait() {
  const GameDataManager& data = *GameDataManager::Instance();
  // Before the classic tutorial is done the tutorial shot takes the board.
  // Hard and level games wait for the first shot once their mission banner
  // has played; the banner, the hint and the tutorial hand come with the
  // panels and the HUD, so for now the board waits at once.
  m_State = data.m_GameMode == 0 && !data.m_Course ? GameState::CourseHandle : GameState::StartWait;
}
