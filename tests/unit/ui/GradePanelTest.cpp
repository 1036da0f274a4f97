/*
 * Checks how the rating panel turns a number of stars into lit pictures, and how grading or
 * putting it off closes the panel. The fixture builds the stars, the router and the panel in code.
 * Most tests then open the panel, call a handler directly and read the star pictures, the m_Grade
 * flag or UIState.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/FlowHooks.h"
#include "platform/render/Sprite.h"
#include "platform/resources/Resources.h"
#include "skins/ConfigeManager.h"
#include "ui/GameUIManager.h"
#include "ui/GradePanel.h"
#include "unit/ui/PanelFixture.h"

namespace {

// The rating panel with five stars and a lit and an unlit star picture,
// held by the router, as the game flow closes it once the player has graded.
class GradePanelTest : public qv::test::PanelFixture {
 protected:
  // The stars and the move have to be in place before Init at the end, since Init takes the star
  // count from the list and snaps the move to its hidden position.
  GradePanelTest() : panel_(MakePanel<GradePanel>("Grade")) {
    scene_->CreateObject("UI").AddComponent<GameUIManager>()->m_Grade = panel_;
    InstallFlowHooks();
    for (int i = 0; i < 5; ++i) {
      panel_->m_Stars.emplace_back(MakeChild(panel_->gameObject(), "Star" + std::to_string(i)).AddComponent<qv::Image>());
    }
    // Two separate sprites, though both are empty: Lit compares pointers, so sharing one would
    // make every star count as lit.
    panel_->m_Enable = std::make_shared<qv::Sprite>();
    panel_->m_Disable = std::make_shared<qv::Sprite>();
    AddMove(*panel_, 0.2f);
    panel_->Init();
  }

  void Open() {
    panel_->Open(nullptr, 0);
    Seconds(0.5);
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
  // The constructor has already run Init once; a wrong count shows that a second Init counts again
  // and does not keep the old value.
  panel_->m_StarCount = 2;
  panel_->Init();
  EXPECT_EQ(panel_->m_StarCount, 5);
  EXPECT_FALSE(panel_->gameObject().activeSelf());
}

TEST_F(GradePanelTest, AChosenStarLightsItselfAndTheStarsBeforeItAndGradesAtOnce) {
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
    data_->m_Grade = false;
    // From the second row on, the panel is still in the exit that the last choice started. Opening
    // it again is accepted, and the half second outlasts both that 0.2 s exit and the new
    // entrance.
    Open();
    panel_->ChooseStar(row.count);
    EXPECT_EQ(panel_->m_StarCount, row.count);
    EXPECT_EQ(Lit(), row.lit);
    EXPECT_TRUE(data_->m_Grade) << "rated: the prompt never comes back";
    EXPECT_FALSE(panel_->UIState) << "the game flow closes the panel";
  }
}

TEST_F(GradePanelTest, TheChosenStarsAreTheCurrentSkinsWhateverStarsTheSceneNames) {
  // The scene names Wooden's stars; a skin with stars of its own shows those,
  // one without shows the scene's.
  auto* skins = board_->gameObject().AddComponent<ConfigeManager>();
  SkinInfo neon = Skin(SkinType::NEON, 0);
  neon.m_DefType = SkinType::Wooden;
  SkinInfo wooden = Skin(SkinType::Wooden, 0);
  wooden.m_DefType = SkinType::Wooden;
  skins->m_ConfigList = {neon, wooden};
  skins->Init();
  panel_->m_Enable = engine_.resources().LoadSprite("UI/Wooden/star_on");
  panel_->m_Disable = engine_.resources().LoadSprite("UI/Wooden/star_off");
  ASSERT_TRUE(panel_->m_Enable && panel_->m_Disable);

  struct Case {
    SkinType skin;
    const char* folder;
  };
  // The Wooden row reuses the stars that the NEON row has just set, so pictures left over from the
  // earlier skin would fail.
  for (const Case& row : {Case{SkinType::NEON, "UI/NEON/"}, Case{SkinType::Wooden, "UI/Wooden/"}}) {
    SCOPED_TRACE(row.folder);
    data_->m_UseSkinType = row.skin;
    data_->m_Grade = false;
    Open();
    panel_->ChooseStar(2);
    for (std::size_t i = 0; i < panel_->m_Stars.size(); ++i) {
      ASSERT_NE(panel_->m_Stars[i]->sprite, nullptr);
      EXPECT_EQ(panel_->m_Stars[i]->sprite->path, std::string(row.folder) + (i < 2 ? "star_on" : "star_off")) << i;
    }
  }
}

TEST_F(GradePanelTest, RateGradesWithTheStarsChosenSoFar) {
  Open();
  panel_->m_StarCount = 2;
  panel_->GradeIt();
  EXPECT_TRUE(data_->m_Grade);
  EXPECT_FALSE(panel_->UIState);
}

TEST_F(GradePanelTest, LaterClosesThePanelWithoutGrading) {
  Open();
  panel_->GradeLater();
  EXPECT_FALSE(data_->m_Grade);
  EXPECT_FALSE(panel_->UIState);
  Seconds(0.5);
  EXPECT_FALSE(panel_->gameObject().activeSelf());
}

}  // namespace
