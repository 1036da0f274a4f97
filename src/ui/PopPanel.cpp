/*
 * Passes the player's three choices on to the game flow and writes the board's current score into
 * the panel whenever it is enabled.
 */
#include "ui/PopPanel.h"

#include <string>

#include "board/GamePlayManager.h"
#include "ui/GameUIManager.h"

void PopPanel::Home() { GameUIManager::Instance()->Flow().PopGameHome(); }

void PopPanel::Continue() { GameUIManager::Instance()->Flow().PopContinueGame(); }

void PopPanel::NewGame() { GameUIManager::Instance()->Flow().PopNewGame(); }

void PopPanel::OnEnable() {
  if (qv::Text* score = scoreText.get()) score->text = std::to_string(GamePlayManager::Instance()->m_Score);
}
