/*
 * Fills the milestone panel and passes its button on to the game flow; a missing text or image is
 * skipped without affecting the other.
 */
#include "ui/AchievementPanel.h"

#include "board/ValueIcon.h"
#include "platform/ui/Image.h"
#include "ui/GameUIManager.h"

void AchievementPanel::SetText(const std::string& text, int value) {
  if (qv::Text* tip = m_textTip.get()) tip->text = text;
  qv::GameObject* brick = m_TipBrick.get();
  qv::Image* picture = brick ? brick->GetComponent<qv::Image>() : nullptr;
  if (picture) picture->sprite = ValueIcon(value);
}

void AchievementPanel::Continue() { GameUIManager::Instance()->Flow().AchievementContinue(); }
