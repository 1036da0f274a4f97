#include "ui/GradePanel.h"

#include <cstddef>

#include "data/GameDataManager.h"
#include "skins/ConfigeManager.h"
#include "ui/GameUIManager.h"

namespace {

constexpr int kAllStars = 5;

// The star picture as the current skin draws it: the scene names the star by
// its picture, which a skin replaces as it replaces every image's.
qv::SpritePtr InCurrentSkin(const qv::SpritePtr& star) {
  if (!star) return star;
  qv::SpritePtr skinned =
      ConfigeManager::Instance()->GetSpriteByName(GameDataManager::Instance()->UseSkinType(), star->name);
  return skinned ? skinned : star;
}

}  // namespace

void GradePanel::Init() {
  GameShow::Init();
  m_StarCount = kAllStars;
}

void GradePanel::ChooseStar(int count) {
  m_StarCount = count;
  const qv::SpritePtr lit = InCurrentSkin(m_Enable);
  const qv::SpritePtr unlit = InCurrentSkin(m_Disable);
  for (size_t i = 0; i < m_Stars.size(); ++i) {
    if (qv::Image* star = m_Stars[i].get()) star->sprite = static_cast<int>(i) < count ? lit : unlit;
  }
  GameUIManager::Instance()->Flow().GradeGame(count);
}

void GradePanel::GradeIt() { GameUIManager::Instance()->Flow().GradeGame(m_StarCount); }

void GradePanel::GradeLater() { Close(nullptr, 0); }
