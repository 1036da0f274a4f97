// The game flow's part in play: starting a game, the unfinished-game
// pop-up's choices, skins and the end of the tutorial.
#include <algorithm>
#include <vector>

#include "ads/ADScript.h"
#include "ads/GAEvent.h"
#include "board/GamePlayManager.h"
#include "data/GameDataManager.h"
#include "data/GameMode.h"
#include "flow/GameFlowSteps.h"
#include "flow/GameManager.h"
#include "platform/ui/Image.h"
#include "skins/ConfigeManager.h"
#include "ui/GameUIManager.h"
#include "ui/Skin.h"

using game_flow::CloseCurrentPanelThenWait;
using game_flow::CountHardStart;
using game_flow::ShowNewBoard;

// A hard start is counted and reported here, a classic one only reported, and level mode sends no
// start event. GameModeInit must come before ShowNewBoard, since the new board is built from the
// data of the chosen mode.
void GameManager::GameStart(int mode) {
  ADScript::Instance()->ShowBannerAD();
  if (mode == kHardMode) {
    GAEvent::Instance()->GameStartHard();
    CountHardStart();
  } else if (mode == kClassicMode) {
    GAEvent::Instance()->GameStart();
  }
  GameDataManager::Instance()->GameModeInit(mode);
  ShowNewBoard();
  CloseCurrentPanelThenWait();
}

// The board is not rebuilt, so the restored game goes on as it stands. It is armed before the
// pop-up closes, and the opening placement waits for the close.
void GameManager::PopContinueGame() {
  GAEvent& events = *GAEvent::Instance();
  events.Pop_Continue();
  // The play-time clock starts with every game played, a resumed one too.
  if (GameDataManager::Instance()->m_GameMode != kLevelMode) events.StartGameTime();
  GamePlayManager::Instance()->GameStartForWait();
  GameUIManager::Instance()->CloseCurrentPanel([this] { RequestOpenPlacement(nullptr); }, 0);
}

void GameManager::PopNewGame() {
  GAEvent::Instance()->Pop_NewGame();
  // Also starts the play-time clock outside levels, which is why no StartGameTime call appears
  // here, unlike in PopContinueGame.
  game_flow::EndGameForAnother();
  ShowNewBoard();
  GamePlayManager::Instance()->GameStartForWait();
  GameUIManager::Instance()->CloseCurrentPanel([this] { RequestOpenPlacement(nullptr); }, 0);
}

void GameManager::PopGameHome() {
  GAEvent::Instance()->Pop_BackToMenu();
  // Stores the unfinished game as ended with score 0, so going home gives it up.
  GameDataManager::Instance()->SaveDataForGameOver(0, 2, true);
  GamePlayManager& board = *GamePlayManager::Instance();
  board.LeaveGame();
  GameUIManager& ui = *GameUIManager::Instance();
  ui.CloseCurrentPanel(nullptr, 0);
  board.Hide();
  ui.OpenHomePanel([this] { RequestOpenPlacement(nullptr); }, 0);
}

void GameManager::UseSkin(SkinType type, bool awake) {
  GameUIManager& ui = *GameUIManager::Instance();
  // Passing awake as true applies the skin even when m_Type already equals it; otherwise choosing
  // the current skin skips straight to closing the store.
  if (type != m_Type || awake) {
    m_Type = type;
    // If the player data refuses the skin, the pictures keep their sprites, yet m_Type and the
    // router still take the new type.
    if (GameDataManager::Instance()->UseSkin(type)) {
      std::vector<qv::Image*> images;
      gameObject().GetComponentsInChildren(images, true);
      // A store item shows its own skin, whichever skin is on.
      std::vector<Skin*> storeItems;
      gameObject().GetComponentsInChildren(storeItems, true);
      // Without this test, every item in the store would be redrawn in the chosen skin and the
      // previews would all look alike.
      const auto showsItsOwnSkin = [&storeItems](const qv::Image& image) {
        return std::any_of(storeItems.begin(), storeItems.end(),
                           [&image](const Skin* item) { return item->ShowsOwnSkin(image); });
      };
      ConfigeManager& catalogue = *ConfigeManager::Instance();
      for (qv::Image* image : images) {
        if (!image->sprite || showsItsOwnSkin(*image)) continue;
        // Sprites are matched by name within the new skin. A picture with no counterpart there
        // keeps its present sprite instead of going blank.
        if (qv::SpritePtr replacement = catalogue.GetSpriteByName(type, image->sprite->name)) {
          image->sprite = replacement;
        }
      }
    }
    ui.UseSkin(type);
  }
  ui.CloseStorePanel(nullptr, 0);
}

// Does nothing outside classic mode. The first-shot event is sent only while m_ProcessFirstShoot
// is 0, but completion is stored and the tutorial display stopped on every classic call.
void GameManager::CompleteCourse() {
  GameDataManager& data = *GameDataManager::Instance();
  if (data.m_GameMode != kClassicMode) return;
  if (data.m_ProcessFirstShoot == 0) {
    data.GAFirstShoot();
    GAEvent::Instance()->Process_FirstShoot();
  }
  data.CompleteCourse();
  GameUIManager::Instance()->StopCourse();
}

// Stops only the display; unlike CompleteCourse, it stores nothing and works in any mode.
void GameManager::StopCourse() { GameUIManager::Instance()->StopCourse(); }
