#pragma once

#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "ui/GameShow.h"

// The rating request: five stars, lit up to the one chosen.
class GradePanel : public GameShow {
 public:
  int m_StarCount = 5;
  std::vector<qv::Ref<qv::Image>> m_Stars;  // in order, first to last
  qv::SpritePtr m_Enable;   // a lit star
  qv::SpritePtr m_Disable;  // an unlit star

  // Starts hidden with every star counted.
  void Init() override;
  // A star: lights it and those before it and grades at once with their count.
  void ChooseStar(int count);
  // Grades with the stars chosen so far.
  void GradeIt();
  void GradeLater();
};
