#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "ui/GradePanel.h"
#include "unit/ui/PanelFixture.h"

namespace {

// The rating panel with five stars and a lit and an unlit star picture.
class GradePanelTest : public qv::test::PanelFixture {
 protected:
  GradePanelTest() : panel_(MakePanel<GradePanel>("Grade")) {
    for (int i = 0; i < 5; ++i) {
      panel_->m_Stars.emplace_back(MakeChild(panel_->gameObject(), "Star" + std::to_string(i)).AddComponent<qv::Image>());
    }
    panel_->m_Enable = std::make_shared<qv::Sprite>();
    panel_->m_Disable = std::make_shared<qv::Sprite>();
    AddMove(*panel_, 0.2f);
    panel_->Init();
  }

  // The stars lit, in order.
  std::vector<bool> Lit() const {
    std::vector<bool> lit;
    for (const auto& star : panel_->m_Stars) lit.push_back(star->sprite == panel_->m_Enable);
    return lit;
  }

  GradePanel* panel_;
};

TEST_F(GradePanelTest, InitCountsEveryStarAndHidesThePanel) {
  panel_->m_StarCount = 2;
  panel_->Init();
  EXPECT_EQ(panel_->m_StarCount, 5);
  EXPECT_FALSE(panel_->gameObject().activeSelf());
}

TEST_F(GradePanelTest, AChosenStarLightsItselfAndTheStarsBeforeIt) {
  struct Case {
    int count;
    std::vector<bool> lit;
  };
  const Case cases[] = {
      {3, {true, true, true, false, false}},
      {1, {true, false, false, false, false}},
      {5, {true, true, true, true, true}},
      {0, {false, false, false, false, false}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.count);
    panel_->ChooseStar(row.count);
    EXPECT_EQ(panel_->m_StarCount, row.count);
    EXPECT_EQ(Lit(), row.lit);
  }
}

TEST_F(GradePanelTest, LaterClosesThePanel) {
  panel_->Open(nullptr, 0);
  Seconds(0.5);
  panel_->GradeLater();
  EXPECT_FALSE(panel_->UIState);
  Seconds(0.5);
  EXPECT_FALSE(panel_->gameObject().activeSelf());
}

}  // namespace
