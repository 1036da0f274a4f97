/*
 * Checks a loading panel that animates a row of dots for a set time, then runs its open action,
 * leaves with its exit move and runs its close action. Show starts the whole sequence, and the
 * tests step the clock to just before and just after each change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Text.h"
#include "ui/LoadPanel.h"
#include "unit/ui/PanelFixture.h"

namespace {

// The loading dots with their text: 1.5 s of dots at 0.3 s a dot step.
class LoadPanelTest : public qv::test::PanelFixture {
 protected:
  LoadPanelTest() : panel_(MakePanel<LoadPanel>("Load")) {
    text_ = MakeChild(panel_->gameObject(), "Dots").AddComponent<qv::Text>();
    panel_->m_Text = text_;
    panel_->m_ShowTime = 1.5f;
    panel_->m_ShowIntervale = 0.3f;
    AddMove(*panel_, kExitSeconds);
    panel_->Init();
  }

  static constexpr float kExitSeconds = 0.2f;

  LoadPanel *panel_;
  qv::Text *text_ = nullptr;
};

TEST_F(LoadPanelTest, TheDotsGrowOneAStepAndStartAgainAfterThree) {
  panel_->Show(nullptr, nullptr);
  std::vector<std::string> shown;
  for (int step = 0; step < StepsOf(2); ++step) {
    Steps(1);
    // Keeps a text only when it differs from the last one, so the list holds the changes and not
    // every frame.
    if (shown.empty() || shown.back() != text_->text) shown.push_back(text_->text);
  }
  // Five steps of 0.3 s in the 1.5 s, then the dots stand still.
  EXPECT_EQ(shown, (std::vector<std::string>{".", "..", "...", ".", ".."}));
}

TEST_F(LoadPanelTest, ANewDotCountShowsOneFrameAfterItsStep) {
  panel_->Show(nullptr, nullptr);
  Steps(18);  // the 18th step ends the first 0.3 s
  EXPECT_EQ(panel_->count, 1);
  EXPECT_EQ(text_->text, ".");
  Steps(1);
  EXPECT_EQ(text_->text, "..");
}

TEST_F(LoadPanelTest, ItStandsWithoutCountingAsOpenThenRunsItsOpenActionAndLeaves) {
  std::vector<std::string> ran;
  panel_->Show([&ran] { ran.push_back("open"); }, [&ran] { ran.push_back("close"); });
  EXPECT_TRUE(panel_->gameObject().activeSelf());
  EXPECT_FALSE(panel_->UIState) << "shown without an entrance";
  EXPECT_TRUE(panel_->m_Show);
  // 1.45 s is just short of the 1.5 s of dots and the next wait ends just past it, which pins the
  // open action between them.
  Seconds(1.45);
  EXPECT_TRUE(ran.empty());
  Seconds(0.1);
  EXPECT_EQ(ran, (std::vector<std::string>{"open"}));
  EXPECT_FALSE(panel_->m_Show);
  const std::string frozen = text_->text;
  Seconds(kExitSeconds + 0.05);
  EXPECT_EQ(ran, (std::vector<std::string>{"open", "close"}));
  EXPECT_FALSE(panel_->gameObject().activeSelf());
  EXPECT_EQ(text_->text, frozen) << "the dots stop with the sequence";
}

TEST_F(LoadPanelTest, ADotCountOutOfItsRangeStillShowsDots) {
  // 7 leaves 1 when divided by three, and a count of 1 shows two dots, as the test of the first
  // step found.
  panel_->count = 7;
  panel_->Show(nullptr, nullptr);
  Steps(1);
  EXPECT_EQ(text_->text, "..");
}

}  // namespace
