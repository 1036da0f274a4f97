// The game's start-up: the managers in their fixed order, the first frame
// behind the loading bar, and the choice made when loading has finished.
#include "flow/GameManager.h"

#include "ads/GAEvent.h"
#include "board/GamePlayManager.h"
#include "data/GameDataManager.h"
#include "data/GameLevelManger.h"
#include "flow/FlowHooks.h"
#include "flow/GameFlowSteps.h"
#include "platform/Engine.h"
#include "platform/storage/PreferenceStore.h"
#include "skins/ConfigeManager.h"
#include "ui/GameUIManager.h"
#include "ui/LoadingPanel.h"

// Start-up runs once the whole scene file has loaded, in the order below,
// whatever order the file lists the managers in.
void GameManager::OnSceneLoaded() {
  InstallFlowHooks();
  engine().input.SetMultiTouchEnabled(false);
  engine().clock.SetTargetFrameRate(60);
  // Later managers rely on earlier ones: the board reads the player data and
  // the skin catalogue.
  ConfigeManager::Instance()->Init();
  GameDataManager::Instance()->Init();
  GameLevelManger::Instance()->Init();
  GamePlayManager::Instance()->Init();
  GameUIManager::Instance()->Init();

  GameDataManager& data = *GameDataManager::Instance();
  UseSkin(data.m_UseSkinType, true);
  if (data.m_ProcessOpen == 0) {
    GAEvent::Instance()->Process_Open();
    data.GAOpen();
    data.SetNewGamer(data.m_MaxScore < 1);
  }
  GAEvent::Instance()->Ads_Open_All();
}

void GameManager::OnFirstFrame() {
  GameUIManager& ui = *GameUIManager::Instance();
  // A saved board stands behind the loading bar; what opens as the bar ends
  // is made ready while it fills.
  if (GameDataManager::Instance()->m_BrickCount > 0) {
    GamePlayManager::Instance()->Show();
    game_flow::PrepareAhead(ui.m_Pop.get());
  } else {
    game_flow::PrepareAhead(ui.m_Home.get());
    if (GameDataManager::Instance()->Prefs().GetInt(StoredKeys::C_USERID, 0) == 0) {
      game_flow::PrepareAhead(ui.m_Agree.get());
    }
  }
  if (LoadingPanel* loading = ui.m_LoadingPanel.get()) loading->Open(nullptr, 0);
}

void GameManager::OnFrame() {
  GameDataManager& data = *GameDataManager::Instance();
  if (data.m_isFirstTouch == 0 && engine().input.GetPointerUp()) {
    GAEvent::Instance()->Process_FirstTouch();
    data.GAFirstTouch();
  }
  if (isLoaded) {
    OnLoadFinishCallBack();
    isLoaded = false;
  }
}

void GameManager::OnLoadFinishCallBack() {
  m_Resume = true;
  GamePlayManager& board = *GamePlayManager::Instance();
  GameUIManager& ui = *GameUIManager::Instance();
  if (GameDataManager::Instance()->m_BrickCount > 0) {
    board.ChangeState(GamePlayManager::GameState::Pause);
    ui.OpenPopPanel(nullptr, 0);
    return;
  }
  board.Hide();
  if (GameDataManager::Instance()->Prefs().GetInt(StoredKeys::C_USERID, 0) == 0) ui.OpenAgreement(nullptr, 0);
  ui.OpenHomePanel(
      [this] {
        if (GameDataManager::Instance()->m_Course) RequestOpenPlacement([] { GAEvent::Instance()->Ads_Open_All(); });
      },
      0);
}
