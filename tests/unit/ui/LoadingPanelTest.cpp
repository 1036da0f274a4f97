#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/LoadingPanel.h"
#include "unit/ui/PanelFixture.h"

namespace {

using qv::GameObject;

// A loading bar with its slider (0 to 100) and percentage text, behind the
// game flow's manager, which therefore takes its frames first.
class LoadingPanelTest : public qv::test::PanelFixture {
 protected:
  LoadingPanelTest() {
    GameObject& flow = scene_->CreateObject("Flow");
    flow.SetAsFirstSibling();
    flow_ = flow.AddComponent<GameManager>();
    engine_.log.ClearCaptured();
    panel_ = MakePanel<LoadingPanel>("Loading");
    GameObject& bar = MakeChild(panel_->gameObject(), "Bar");
    bar.AddComponent<qv::RectTransform>()->size = {400, 30};
    slider_ = bar.AddComponent<qv::Slider>();
    slider_->maxValue = 100;
    GameObject& fill = MakeChild(bar, "Fill");
    slider_->fillRect = fill.AddComponent<qv::RectTransform>();
    rate_ = MakeChild(panel_->gameObject(), "Rate").AddComponent<qv::Text>();
    panel_->m_Slider = slider_;
    panel_->m_RateText = rate_;
    AddMove(*panel_, kAnimationSeconds);
    panel_->Init();
  }

  static constexpr float kAnimationSeconds = 0.1f;

  GameManager* flow_ = nullptr;
  LoadingPanel* panel_ = nullptr;
  qv::Slider* slider_ = nullptr;
  qv::Text* rate_ = nullptr;
};

// The bar follows the progress and the text shows it in whole percent,
// rounded down; the bar stops at its maximum.
struct ProgressCase {
  const char* name;
  float speed;
  int steps;
  float progress;
  const char* text;
};

const ProgressCase kProgressCases[] = {
    {"a tenth of a second at 33 per second", 33, 6, 3.3f, "3%"},
    {"a second and a half at 33 per second", 33, 90, 49.5f, "49%"},
    {"just short of full", 150, 39, 97.5f, "97%"},
};

TEST_F(LoadingPanelTest, TheBarAndItsPercentageFollowTheProgress) {
  for (const ProgressCase& row : kProgressCases) {
    SCOPED_TRACE(row.name);
    panel_->m_Time = 0;
    panel_->m_LoadingSpeed = row.speed;
    panel_->Open(nullptr, 0);
    Steps(row.steps);
    EXPECT_NEAR(panel_->m_Time, row.progress, 1e-3f);
    EXPECT_NEAR(slider_->value(), row.progress, 1e-3f);
    EXPECT_EQ(rate_->text, row.text);
    EXPECT_TRUE(panel_->UIState);
  }
}

TEST_F(LoadingPanelTest, PassingAHundredClosesTheBarAndTellsTheGameFlowOnce) {
  panel_->m_LoadingSpeed = 147;  // 2.45 a step: 100 is passed on the 41st
  panel_->Open(nullptr, 0);
  Steps(40);
  EXPECT_TRUE(panel_->UIState);
  EXPECT_FALSE(flow_->isLoaded);
  Steps(1);
  EXPECT_FALSE(panel_->UIState) << "the bar closes once it has passed 100";
  EXPECT_TRUE(flow_->isLoaded);
  EXPECT_EQ(slider_->value(), 100);
  EXPECT_EQ(rate_->text, "100%");
  Steps(1);
  EXPECT_TRUE(flow_->Resume()) << "the game flow's next frame ends the loading";
  EXPECT_FALSE(flow_->isLoaded);
  // The bar's exit still runs for a few frames: it does not report again.
  Steps(3);
  EXPECT_TRUE(panel_->gameObject().activeSelf());
  EXPECT_FALSE(flow_->isLoaded);
  Seconds(0.2);
  EXPECT_FALSE(panel_->gameObject().activeSelf());
}

TEST_F(LoadingPanelTest, TheBoardStandsStillWhileABarIsOpen) {
  panel_->Open(nullptr, 0);
  EXPECT_FALSE(board_->enabled());
  Seconds(0.5);
  EXPECT_FALSE(board_->enabled()) << "still open";
  panel_->Close(nullptr, 0);
  EXPECT_TRUE(board_->enabled());
}

TEST_F(LoadingPanelTest, EachShowOfTheCoverClosesItAfterItsShowTimeAndRunsItsOwnAction) {
  panel_->m_ShowTime = 0.5f;
  std::vector<std::string> ran;
  panel_->Show([&ran] { ran.push_back("first"); }, 3);
  EXPECT_TRUE(panel_->UIState);
  EXPECT_FALSE(board_->enabled());
  Seconds(0.3);
  panel_->Show([&ran] { ran.push_back("second"); }, 3);
  // Each close comes 0.5 s after its show, and its action once the exit of
  // 0.1 s has ended: the first at 0.6 s, the second at 0.9 s.
  Seconds(0.2);
  EXPECT_FALSE(panel_->UIState);
  EXPECT_TRUE(board_->enabled());
  Seconds(0.05);
  EXPECT_TRUE(ran.empty());
  Seconds(0.1);
  EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
  EXPECT_FALSE(panel_->gameObject().activeSelf());
  Seconds(0.2);
  EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
  Seconds(0.1);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  EXPECT_FALSE(panel_->gameObject().activeSelf());
  Seconds(2);
  EXPECT_EQ(ran.size(), 2u) << "each action runs once";
}

TEST_F(LoadingPanelTest, ACoverWhoseBarRunsPastAHundredNeitherClosesEarlyNorEndsTheLoadingAgain) {
  panel_->m_LoadingSpeed = 400;
  panel_->m_ShowTime = 0.5f;
  int runs = 0;
  panel_->Show([&runs] { ++runs; }, 0);
  Seconds(0.45);
  EXPECT_GT(panel_->m_Time, 100);
  EXPECT_TRUE(panel_->UIState) << "the cover stays for its show time";
  EXPECT_FALSE(flow_->isLoaded);
  Seconds(0.2);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(flow_->Resume()) << "the game flow never heard of an end of loading";
}

}  // namespace
