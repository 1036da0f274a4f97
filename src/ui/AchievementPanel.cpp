/*
 * Fills the milestone panel with its text and block picture, and hands its button on to
 * GameManager.
 */
#include "ui/AchievementPanel.h"

#include "core/GameManager.h"
#include "platform/ui/Image.h"
#include "skins/ConfigeManager.h"

void AchievementPanel::SetText(const std::string& text, int value) {
  if (qv::Text* tip = m_textTip.get()) tip->text = text;
  qv::GameObject* brick = m_TipBrick.get();
  qv::Image* picture = brick ? brick->GetComponent<qv::Image>() : nullptr;
  // If no picture is found, GetValueIcon gives null and the previous sprite is still replaced.
  if (picture) picture->sprite = ConfigeManager::Instance()->GetValueIcon(value);
}

void AchievementPanel::Continue() { GameManager::Instance()->AchievementContinue(); }
