/*
 * A milestone text and value are sent through the router, and the panel behind it must show that
 * text and the current skin's picture for that value. The picture is looked up in the skin
 * manager, so the fixture sets up a catalogue and a current skin as well as the panel.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "skins/ConfigeManager.h"
#include "ui/AchievementPanel.h"
#include "ui/GameUIManager.h"
#include "unit/ui/PanelFixture.h"

namespace {

// The milestone panel behind the router, with a catalogue of the Wooden
// skin, whose pictures the build draws.
class AchievementPanelTest : public qv::test::PanelFixture {
 protected:
  AchievementPanelTest() {
    auto* skins = board_->gameObject().AddComponent<ConfigeManager>();
    SkinInfo wooden;
    wooden.m_Type = SkinType::Wooden;
    wooden.m_DefType = SkinType::Wooden;
    // The catalogue is filled before Init, which builds the look-up from it; the current skin set
    // below must be one of its entries for pictures to be found.
    skins->m_ConfigList = {wooden};
    skins->Init();
    data_->m_UseSkinType = SkinType::Wooden;
    ui_ = scene_->CreateObject("UI").AddComponent<GameUIManager>();
    panel_ = MakePanel<AchievementPanel>("Achievement");
    tip_ = MakeChild(panel_->gameObject(), "Tip").AddComponent<qv::Text>();
    brick_ = MakeChild(panel_->gameObject(), "Brick").AddComponent<qv::Image>();
    panel_->m_textTip = tip_;
    panel_->m_TipBrick = &brick_->gameObject();
    panel_->Init();
    ui_->m_Achievement = panel_;
  }

  GameUIManager* ui_ = nullptr;
  AchievementPanel* panel_ = nullptr;
  qv::Text* tip_ = nullptr;
  qv::Image* brick_ = nullptr;
};

TEST_F(AchievementPanelTest, TheTextAndTheSkinsPictureOfTheMilestoneValue) {
  // Three values in a row on one panel show that the picture is replaced each time: one left over
  // from 2048 would fail at 4096.
  for (const int value : {2048, 4096, 8192}) {
    SCOPED_TRACE(value);
    const std::string text = "You have achieved " + std::to_string(value);
    ui_->SetAchievementText(text, value);
    EXPECT_EQ(tip_->text, text);
    ASSERT_NE(brick_->sprite, nullptr);
    EXPECT_EQ(brick_->sprite->path, "UI/Wooden/" + std::to_string(value));
  }
}

}  // namespace
