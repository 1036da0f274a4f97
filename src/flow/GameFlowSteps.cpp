/*
 * Ends one game, prepares the next and puts its board on screen. The order matters:
 * EndGameForAnother updates the player data, ShowNewBoard rebuilds the board from it, and
 * CloseCurrentPanelThenWait arms the board last.
 */
#include "flow/GameFlowSteps.h"

#include <optional>

#include "ads/GAEvent.h"
#include "board/GamePlayManager.h"
#include "core/Once.h"
#include "data/Counter.h"
#include "data/GameDataManager.h"
#include "data/GameMode.h"
#include "platform/Engine.h"
#include "platform/render/Renderer.h"
#include "ui/GameUIManager.h"

namespace game_flow {

void CountHardStart() {
  GameDataManager& data = *GameDataManager::Instance();
  // The sum stops at the largest value instead of wrapping to a negative count.
  data.m_HardStartTimes = SaturatingAdd(data.m_HardStartTimes, 1);
  GAEvent::Instance()->HardModeDayTime(data.m_HardStartTimes);
}

void EndGameForAnother() {
  GameDataManager& data = *GameDataManager::Instance();
  data.SaveDataForGameOver(0, 2, true);
  if (data.m_GameMode == kHardMode) CountHardStart();
  if (data.m_GameMode == kLevelMode) {
    // An empty result means no level data was loaded, and the board's level-up content is left
    // untouched.
    if (const std::optional<bool> speedRise = data.InitCurLevelData()) {
      GamePlayManager::Instance()->SetLevelUpContent(*speedRise);
    }
  }
  // The play-time clock starts with every game played.
  if (data.m_GameMode != kLevelMode) GAEvent::Instance()->StartGameTime();
}

void PrepareAhead(const qv::Component* panel) {
  // The engine is reached through the panel itself, so a null panel must be ruled out first.
  if (panel) panel->engine().renderer().PrepareAheadFor(panel->gameObject());
}

void ShowBoardForPlay() {
  GamePlayManager::Instance()->Show();
  PrepareAhead(GameUIManager::Instance()->m_Pause.get());
}

void ShowNewBoard() {
  ShowBoardForPlay();
  GamePlayManager::Instance()->RefreshInitInfo();
}

void CloseCurrentPanelThenWait() {
  GameUIManager& ui = *GameUIManager::Instance();
  // With nothing in front of the board no close would ever arm it.
  if (!ui.UIState()) {
    GamePlayManager::Instance()->GameStartForWait();
    return;
  }
  ui.CloseCurrentPanel(Once([] { GamePlayManager::Instance()->GameStartForWait(); }), 0);
}

}  // namespace game_flow
