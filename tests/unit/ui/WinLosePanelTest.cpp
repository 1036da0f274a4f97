/*
 * Tests check that opening the win/lose panel activates the one text matching the board's result
 * and still runs the open callback once.
 */
#include <gtest/gtest.h>

#include "platform/ui/Text.h"
#include "ui/WinLosePanel.h"
#include "unit/ui/PanelFixture.h"

namespace {

class WinLosePanelTest : public qv::test::PanelFixture {
 protected:
  WinLosePanelTest() {
    panel_ = MakePanel<WinLosePanel>("WinLose");
    win_ = MakeChild(panel_->gameObject(), "Won").AddComponent<qv::Text>();
    lose_ = MakeChild(panel_->gameObject(), "Lost").AddComponent<qv::Text>();
    panel_->m_winText = win_;
    panel_->m_loseText = lose_;
    AddMove(*panel_, 0.2f);
    panel_->Init();
  }

  WinLosePanel* panel_ = nullptr;
  qv::Text* win_ = nullptr;
  qv::Text* lose_ = nullptr;
};

TEST_F(WinLosePanelTest, EachOpeningShowsTheTextOfTheBoardsResult) {
  // One after the other, so each opening must undo the last one's text.
  for (const bool won : {true, false, false, true}) {
    SCOPED_TRACE(won ? "won" : "lost");
    board_->GameWin = won;
    int runs = 0;
    panel_->Open([&runs] { ++runs; }, 0);
    // Read before any time passes: the text is chosen on opening, not when the entrance ends.
    EXPECT_EQ(win_->gameObject().activeSelf(), won);
    EXPECT_EQ(lose_->gameObject().activeSelf(), !won);
    // 0.3 seconds outlasts the 0.2 second move, so the entrance, and later the exit, is over
    // before the next step.
    Seconds(0.3);
    EXPECT_EQ(runs, 1) << "it opens as every panel does";
    panel_->Close(nullptr, 0);
    Seconds(0.3);
  }
}

}  // namespace
