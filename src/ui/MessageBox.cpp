/*
 * One dialog serves several messages, and m_type decides its look, its text and what its buttons
 * do. InitMessageType therefore has to run before Refresh, which first resets every part to a
 * common state and then hides what the type does not use. Closing the help page also resumes the
 * board or moves the level-one tutorial on, guided by the shared counter HaveOpen. Confirming the
 * unlock box spends the coins.
 */
#include "ui/MessageBox.h"

#include <cstddef>
#include <string>

#include "ads/GAEvent.h"
#include "core/DebugManager.h"
#include "data/GameDataManager.h"
#include "data/GameMode.h"
#include "i18n/LocalizationLable.h"
#include "ui/GameUIManager.h"
#include "ui/SetShown.h"

namespace {

using State = GamePlayManager::GameState;
using Type = MessageBox::EMessageType;

constexpr qv::Vec2 kBgSize{570.2f, 529.8f};
// Where the dialog hides: at the help button for the help page, just above
// the middle for the rest.
constexpr qv::Vec2 kHiddenAtHelpButton{280, 460};
constexpr qv::Vec2 kHiddenAtMiddle{0, 74};

bool IsMission(Type type) {
  return type == Type::MessionPos || type == Type::MessionMerge || type == Type::MessionHave;
}

}  // namespace

void MessageBox::OnEnable() {
  // Only the first activation resets HaveOpen; later ones must not, or the tutorial sequence would
  // restart with each dialog.
  if (m_Activated) return;
  m_Activated = true;
  HaveOpen = 0;
}

void MessageBox::InitMessageType(EMessageType type) {
  // The first entry of the show list carries the hiding place, so it is set anew for each type.
  if (!m_ShowList.empty()) m_ShowList.front().m_EndValue = type == Type::Help ? kHiddenAtHelpButton : kHiddenAtMiddle;
  m_type = type;
}

void MessageBox::Refresh() {
  if (qv::RectTransform *bg = m_Bg.get()) bg->size = kBgSize;
  SetShown(m_Text, true);
  SetShown(m_Sure, true);
  SetShown(m_Close, true);
  SetShown(m_CoinImage, true);
  SetShown(m_CloseOut, false);
  SetShown(m_help, false);
  if (qv::Text *price = m_SureText.get()) price->text = std::to_string(GameDataManager::LevelModeUnlockMoney);

  switch (m_type) {
    case Type::Help:
      SetShown(m_CoinImage, false);
      SetShown(m_Sure, false);
      SetShown(m_Text, false);
      SetShown(m_help, true);
      break;
    case Type::UnlockBox:
      break;
    case Type::MessionPos:
    case Type::MessionMerge:
    case Type::MessionHave:
      SetShown(m_Close, false);
      SetShown(m_CoinImage, false);
      break;
    default:
      DebugManager::Instance()->LogError("MessageBox.Refresh error type");
      break;
  }
  // The caption takes the place of the coin picture, so this has to follow the switch. Without a
  // coin picture it stays hidden.
  SetShown(m_SureCaption, m_CoinImage && !m_CoinImage->activeSelf());
  ShowMessageOfType();
  GameShow::Refresh();
}

void MessageBox::ShowMessageOfType() {
  qv::Text *text = m_Text.get();
  // The type's numeric value is the index into m_TextKeys, so the keys must stand in the order of
  // the enum. A missing or empty key leaves the text as it is.
  const auto index = static_cast<size_t>(m_type);
  if (!text || index >= m_TextKeys.size() || m_TextKeys[index].empty()) return;
  if (auto *label = text->gameObject().GetComponent<LocalizationLable>()) {
    label->key = m_TextKeys[index];
    label->Refresh();
  }
}

void MessageBox::OnClickCloseSelf() {
  if (m_type == Type::Help) CloseHelp();
  Close(nullptr, 0);
}

void MessageBox::CloseHelp() {
  GamePlayManager &board = *GamePlayManager::Instance();
  const GameDataManager &data = *GameDataManager::Instance();
  GameUIManager &ui = *GameUIManager::Instance();
  const bool levelOneTutorialDue = data.m_GameMode == kLevelMode && data.m_GameLevel == 1 && data.m_LevelCourse == 0;
  if (!levelOneTutorialDue) {
    // Only a board still paused goes back to its state from before the help page; one that has
    // moved on is left alone.
    if (board.State() == State::Pause) board.ChangeState(m_StateBeforeHelp);
    return;
  }
  // Captures nothing and fetches the managers when it runs, so it can be handed to ShowMissionUI
  // as a later action.
  const auto startTutorial = [] {
    GamePlayManager::Instance()->GameStateToLevelCourse();
    GameUIManager::Instance()->ShowCourseFinger();
  };
  // At 0 the mission is shown with the tutorial as its follow-up and the counter becomes 1;
  // closing the help page again then starts the tutorial directly.
  switch (HaveOpen) {
    case 0:
      ui.ShowMissionUI(startTutorial);
      HaveOpen = 1;
      break;
    case 1:
      startTutorial();
      break;
    case 2:
      board.GameStateToHandle();
      break;
    default:
      break;
  }
}

void MessageBox::OnClickSure() {
  if (IsMission(m_type)) {
    OnClickCloseSelf();
  } else if (m_type == Type::UnlockBox) {
    unLockLevelMode();
  }
}

void MessageBox::unLockLevelMode() {
  GameDataManager &data = *GameDataManager::Instance();
  GameUIManager &ui = *GameUIManager::Instance();
  // The coins are checked as they are spent: the box may have stood open
  // while the balance changed, and the level mode may be open already.
  if (data.m_LevelUnlock != 0) {
    // Already unlocked: the box leaves without taking coins.
    Close(nullptr, 0);
    return;
  }
  // A refused payment ends here, before any event is reported or the mode unlocked.
  if (!data.SpendMoney(GameDataManager::LevelModeUnlockMoney, "the level mode")) {
    Close(nullptr, 0);
    ui.SystemTips(GameUIManager::ESystemType::LevelUnlockNotEnough);
    return;
  }
  GAEvent &events = *GAEvent::Instance();
  events.ProcessUnlockLevel();
  events.ProcessUnlockLevelDay(data.GameDay());
  // Read after the payment, so the event carries the balance that remains.
  events.ProcessUnlockLevelGold(data.m_Money);
  data.UnlockNextLevel();
  Close(nullptr, 0);
  ui.RefreshCurrentPanel();
}
