#include "ui/GradePanel.h"

#include <cstddef>

#include "core/GameManager.h"

namespace {

constexpr int kAllStars = 5;

}  // namespace

void GradePanel::Init() {
  GameShow::Init();
  m_StarCount = kAllStars;
}

void GradePanel::ChooseStar(int count) {
  m_StarCount = count;
  for (size_t i = 0; i < m_Stars.size(); ++i) {
    if (qv::Image* star = m_Stars[i].get()) star->sprite = static_cast<int>(i) < count ? m_Enable : m_Disable;
  }
  GameManager::Instance()->GradeGame(count);
}

void GradePanel::GradeIt() { GameManager::Instance()->GradeGame(m_StarCount); }

void GradePanel::GradeLater() { Close(nullptr, 0); }
