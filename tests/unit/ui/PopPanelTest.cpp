/*
 * Checks that the pop panel writes the board's score into its text whenever it is shown, by Open
 * or by a plain Show.
 */
#include <gtest/gtest.h>

#include "platform/ui/Text.h"
#include "ui/PopPanel.h"
#include "unit/ui/PanelFixture.h"

namespace {

class PopPanelTest : public qv::test::PanelFixture {
 protected:
  PopPanelTest() {
    panel_ = MakePanel<PopPanel>("Pop");
    score_ = MakeChild(panel_->gameObject(), "Score").AddComponent<qv::Text>();
    panel_->scoreText = score_;
    AddMove(*panel_, 0.2f);
    panel_->Init();
  }

  PopPanel* panel_ = nullptr;
  qv::Text* score_ = nullptr;
};

TEST_F(PopPanelTest, EachActivationShowsTheBoardsScore) {
  // The 0 after 120 shows that a zero score is written too and does not leave the old text
  // standing.
  for (const int score : {120, 0, 48213}) {
    SCOPED_TRACE(score);
    board_->m_Score = score;
    panel_->Open(nullptr, 0);
    EXPECT_EQ(score_->text, std::to_string(score));
    Seconds(0.3);
    panel_->Close(nullptr, 0);
    Seconds(0.3);
  }
  // Shown by the scene rather than opened, it still reads the score.
  board_->m_Score = 77;
  panel_->Show();
  EXPECT_EQ(score_->text, "77");
}

}  // namespace
