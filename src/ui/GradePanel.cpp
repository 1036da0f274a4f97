#include "ui/GradePanel.h"

#include <cstddef>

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
  // Later: grading through the game flow (GameManager::GradeGame with count).
}

// Later: grading through the game flow (GameManager::GradeGame with m_StarCount).
void GradePanel::GradeIt() {}

void GradePanel::GradeLater() { Close(nullptr, 0); }
