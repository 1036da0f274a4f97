// The game flow around the pause panel: pausing over a picture of the board,
// going back to the game, leaving the paused game for home, the leaderboard.
#include <utility>

#include "ads/GAEvent.h"
#include "board/GamePlayManager.h"
#include "core/Once.h"
#include "data/GameDataManager.h"
#include "flow/GameFlowSteps.h"
#include "flow/GameManager.h"
#include "platform/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/ui/RectTransform.h"
#include "ui/GameUIManager.h"
#include "ui/PausePanel.h"

namespace {

using State = GamePlayManager::GameState;

// The frame just drawn becomes the picture behind the pause panel, as large
// as the window it was read from (the canvas and any bars beside it), so it
// lies exactly over the board it shows at every screen shape. A frame that
// cannot be read leaves the panel's own picture in place: the pause goes on.
void ShowPausedFrame(qv::Renderer& renderer) {
  PausePanel* panel = GameUIManager::Instance()->m_Pause.get();
  qv::Image* background = panel ? panel->imageBackGround.get() : nullptr;
  if (!background) return;
  qv::SpritePtr frame = renderer.CapturePicture();
  if (!frame) return;
  panel->SetPausedFrame(std::move(frame));
  if (auto* rect = background->gameObject().GetComponent<qv::RectTransform>()) {
    rect->size = renderer.mapping().screenInDesign();
  }
}

}  // namespace

void GameManager::GamePause() {
  // The frame of the press itself, read once it has been drawn.
  engine().routines.AtEndOfFrame([this] { ShowPausedFrame(engine().renderer()); }, this);
  GameUIManager& ui = *GameUIManager::Instance();
  GamePlayManager& board = *GamePlayManager::Instance();
  if (ui.UIState() || board.State() == State::LevelAnim || !board.GameInPlay()) return;
  ui.OpenPasuePanel(
      [this] {
        // The picture stands behind the panel in the board's place.
        if (GameUIManager::Instance()->UIState()) GamePlayManager::Instance()->Hide();
        OpenPauseAd();
      },
      0);
  board.PauseFromPlay();
  GAEvent::Instance()->Game_Stop();
}

void GameManager::GamePlay() {
  game_flow::ShowBoardForPlay();
  GameUIManager::Instance()->CloseCurrentPanel(Once([] { GamePlayManager::Instance()->GamePlay(); }), 0);
  GAEvent::Instance()->Stop_continue();
}

void GameManager::PuaseHome() {
  GAEvent::Instance()->Stop_BackToMenu();
  GamePlayManager::Instance()->LeaveGame();
  GameDataManager::Instance()->SaveDataForGameOver(0, 2, true);
  GameUIManager::Instance()->CloseCurrentPanel(nullptr, 0);
  OpenHomeAfterThePanelsClose();
}

void GameManager::PauseRank() {
  GAEvent::Instance()->Stop_Rank();
  m_OpenRank = true;
}
