/*
 * Unlocks a level button against the player's progress and starts its level in two stages.
 * StartLevel first selects the level, prepares its data and rebuilds the board; then it begins
 * play at once or hands that to the close of the panel in front.
 */
#include "ui/CellObject.h"

#include <charconv>
#include <string>

#include "board/GamePlayManager.h"
#include "core/DebugManager.h"
#include "core/Once.h"
#include "data/GameDataManager.h"
#include "data/GameLevelManger.h"
#include "data/GameMode.h"
#include "ui/GameUIManager.h"
#include "ui/MessageBox.h"
#include "ui/SetShown.h"

int CellObject::LevelNumber() const {
  const qv::Text* text = m_text.get();
  if (!text) return 0;
  int number = 0;
  const std::string& digits = text->text;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // The whole text must be a number: "12a" and an empty text both give 0, which OnEnable and
  // StartLevel refuse.
  if (error != std::errc() || end != digits.data() + digits.size()) return 0;
  return number;
}

void CellObject::OnEnable() {
  if (m_unlock) return;
  const int number = LevelNumber();
  // With levels unlocked up to 5, button 5 opens and button 6 keeps its lock.
  if (number < 1 || number > GameDataManager::Instance()->LevelUnlock()) return;
  m_unlock = true;
  SetShown(m_Lock, false);
  SetShown(m_UnLock, true);
}

void CellObject::onclickUnlock() { StartLevel(LevelNumber()); }

void CellObject::StartLevel(int levelNum) {
  GameLevelManger& levels = *GameLevelManger::Instance();
  if (levelNum < 1 || levelNum > levels.LevelCount()) {
    DebugManager::Instance()->LogError("CellObject.onclickUnlock levelNum is error,value = " + std::to_string(levelNum));
    return;
  }
  GameDataManager& data = *GameDataManager::Instance();
  data.SelectLevel(levelNum);
  levels.RefreshLevelData(levelNum);
  data.GameModeInit(kLevelMode);
  GamePlayManager& board = *GamePlayManager::Instance();
  // An empty result skips the call; false is a real value and is passed on.
  if (const std::optional<bool> speedRise = data.InitCurLevelData()) board.SetLevelUpContent(*speedRise);
  board.Show();
  board.RefreshInitInfo();

  // Captures nothing and reads the player data when it runs, so it can outlive this call.
  const auto begin = [] {
    const GameDataManager& player = *GameDataManager::Instance();
    if (player.m_LevelCourse != 0 || player.GameLevel() != 1) {
      GamePlayManager::Instance()->GameStartForWait();
    } else {
      // The help page leads into the level-1 tutorial when it is closed.
      GameUIManager::Instance()->OpenMessageBox(MessageBox::EMessageType::Help);
    }
  };
  GameUIManager& ui = *GameUIManager::Instance();
  // With nothing in front of the board no close would ever begin it.
  if (!ui.UIState()) {
    begin();
    return;
  }
  ui.CloseCurrentPanel(Once(begin), 0);
}
