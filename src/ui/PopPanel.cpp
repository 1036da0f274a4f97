/*
 * Passes each button to GameManager and fills in the unfinished game's score.
 */
#include "ui/PopPanel.h"

#include <string>

#include "board/GamePlayManager.h"
#include "core/GameManager.h"

void PopPanel::Home() { GameManager::Instance()->PopGameHome(); }

void PopPanel::Continue() { GameManager::Instance()->PopContinueGame(); }

void PopPanel::NewGame() { GameManager::Instance()->PopNewGame(); }

void PopPanel::OnEnable() {
  // Read once per enabling, so the board must be restored first.
  if (qv::Text* score = scoreText.get()) score->text = std::to_string(GamePlayManager::Instance()->m_Score);
}
