/*
 * Drives two loading panels through a simulated frame loop and checks what reaches the game flow
 * and the board. While open, the start-up bar adds to m_Time and copies it to its slider and text;
 * on passing 100 it closes and sets isLoaded, which the GameManager takes back in its next frame
 * and turns into Resume(). The cover is closed by its show time instead and leaves isLoaded alone.
 * Either one stops the board while it is open. Time moves on only through Steps and Seconds, so
 * each expectation belongs to an exact frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/FlowHooks.h"
#include "flow/GameManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/GameUIManager.h"
#include "ui/LoadingPanel.h"
#include "unit/ui/PanelFixture.h"

namespace {

using qv::GameObject;

// The router's start-up loading bar and a cover, each with its slider (0 to
// 100) and percentage text, behind the game flow's manager, which therefore
// takes its frames first.
class LoadingPanelTest : public qv::test::PanelFixture {
 protected:
  struct Bar {
    LoadingPanel* panel;
    qv::Slider* slider;
    qv::Text* rate;
  };

  LoadingPanelTest() {
    GameObject& flow = scene_->CreateObject("Flow");
    // Being first, the flow sees a flag raised by the bar one step late, which leaves a test one
    // step in which isLoaded can be read as true.
    flow.SetAsFirstSibling();
    flow_ = flow.AddComponent<GameManager>();
    auto* router = scene_->CreateObject("UI").AddComponent<GameUIManager>();
    InstallFlowHooks();
    engine_.log.ClearCaptured();
    const Bar startup = MakeBar("Loading");
    panel_ = startup.panel;
    slider_ = startup.slider;
    rate_ = startup.rate;
    // MakeBar builds both panels alike; apart from their names, the router field that holds them
    // is what sets the start-up bar and the cover apart.
    router->m_LoadingPanel = panel_;
    cover_ = MakeBar("Cover");
    router->m_Loading = cover_.panel;
  }

  // The slider, text and move item are all in place before Init. The move item gives the panel an
  // exit that takes time, so its object stays active for a while after UIState has turned false.
  Bar MakeBar(const char* name) {
    auto* panel = MakePanel<LoadingPanel>(name);
    GameObject& bar = MakeChild(panel->gameObject(), "Bar");
    bar.AddComponent<qv::RectTransform>()->size = {400, 30};
    auto* slider = bar.AddComponent<qv::Slider>();
    slider->maxValue = 100;
    GameObject& fill = MakeChild(bar, "Fill");
    slider->fillRect = fill.AddComponent<qv::RectTransform>();
    auto* rate = MakeChild(panel->gameObject(), "Rate").AddComponent<qv::Text>();
    panel->m_Slider = slider;
    panel->m_RateText = rate;
    AddMove(*panel, kAnimationSeconds);
    panel->Init();
    return {panel, slider, rate};
  }

  // Six steps at 60 a second.
  static constexpr float kAnimationSeconds = 0.1f;

  GameManager* flow_ = nullptr;
  LoadingPanel* panel_ = nullptr;  // the start-up bar
  qv::Slider* slider_ = nullptr;
  qv::Text* rate_ = nullptr;
  Bar cover_{};
};

// The bar follows the progress and the text shows it in whole percent,
// rounded down; the bar stops at its maximum. A pace of 0 or less counts as
// the usual one.
struct ProgressCase {
  const char* name;
  // In points per second: a step adds a sixtieth of it, so 33 for 6 steps gives 3.3.
  float speed;
  int steps;
  float progress;
  const char* text;
};

const ProgressCase kProgressCases[] = {
    {"a tenth of a second at 33 per second", 33, 6, 3.3f, "3%"},
    {"a second and a half at 33 per second", 33, 90, 49.5f, "49%"},
    {"just short of full", 150, 39, 97.5f, "97%"},
    // A pace the scene left unset or set wrong: full in two seconds.
    {"no pace set", 0, 51, 42.5f, "42%"},
    {"a negative pace", -30, 51, 42.5f, "42%"},
};

TEST_F(LoadingPanelTest, TheBarAndItsPercentageFollowTheProgress) {
  for (const ProgressCase& row : kProgressCases) {
    SCOPED_TRACE(row.name);
    // Progress is put back by hand so that each row counts from zero. No row reaches 100, so the
    // panel is still open at the end of each.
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
  // 40 x 2.45 = 98, still short of the end.
  Steps(40);
  EXPECT_TRUE(panel_->UIState);
  EXPECT_FALSE(flow_->isLoaded);
  Steps(1);
  EXPECT_FALSE(panel_->UIState) << "the bar closes once it has passed 100";
  EXPECT_TRUE(flow_->isLoaded);
  // m_Time stands at 100.45 by now, but the slider holds its maximum.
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
  // The board is released by the close itself, without waiting for the bar's exit to end.
  EXPECT_TRUE(board_->enabled());
}

TEST_F(LoadingPanelTest, EachShowOfTheCoverClosesItAfterItsShowTimeAndRunsItsOwnAction) {
  cover_.panel->m_ShowTime = 0.5f;
  std::vector<std::string> ran;
  // The delay of 3 does not hold the action back: it runs when the exit ends, at 0.6 s.
  cover_.panel->Show([&ran] { ran.push_back("first"); }, 3);
  EXPECT_TRUE(cover_.panel->UIState);
  EXPECT_FALSE(board_->enabled());
  Seconds(0.3);
  cover_.panel->Show([&ran] { ran.push_back("second"); }, 3);
  // Each close comes 0.5 s after its show, and its action once the exit of
  // 0.1 s has ended: the first at 0.6 s, the second at 0.9 s.
  Seconds(0.2);
  // At 0.5 s the first show's close takes the panel down, although the second show began only 0.2
  // s ago.
  EXPECT_FALSE(cover_.panel->UIState);
  EXPECT_TRUE(board_->enabled());
  Seconds(0.05);
  EXPECT_TRUE(ran.empty());
  Seconds(0.1);
  EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
  EXPECT_FALSE(cover_.panel->gameObject().activeSelf());
  // Now at 0.85 s: the second close was due at 0.8 s and its action still has 0.05 s to go, even
  // though the panel was already hidden.
  Seconds(0.2);
  EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
  Seconds(0.1);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  EXPECT_FALSE(cover_.panel->gameObject().activeSelf());
  Seconds(2);
  EXPECT_EQ(ran.size(), 2u) << "each action runs once";
}

TEST_F(LoadingPanelTest, ABarOpenedAgainAfterLoadingClosesWithoutReportingAgain) {
  panel_->m_LoadingSpeed = 400;
  panel_->Open(nullptr, 0);
  // At 400 a second the bar fills in about 0.25 s and its exit takes 0.1 s, so half a second
  // covers both.
  Seconds(0.5);
  ASSERT_TRUE(flow_->Resume());
  ASSERT_FALSE(panel_->gameObject().activeSelf());

  panel_->Open(nullptr, 0);
  // Looks after every step, because a flag raised for one frame and taken back by the flow in the
  // next could be missed by a single look at the end.
  for (int step = 1; step <= StepsOf(0.5); ++step) {
    Steps(1);
    SCOPED_TRACE("step " + std::to_string(step));
    EXPECT_FALSE(flow_->isLoaded) << "the end of loading is reported once a run";
    EXPECT_FALSE(panel_->UIState) << "a full bar does not stay up";
  }
  EXPECT_FALSE(panel_->gameObject().activeSelf());
}

TEST_F(LoadingPanelTest, TheCoverShowsNoProgressNeitherClosesEarlyNorEndsTheLoading) {
  // Fast enough to fill a counting bar in 0.25 s, well before the look at 0.45 s, so a cover that
  // counted would be caught.
  cover_.panel->m_LoadingSpeed = 400;
  cover_.panel->m_ShowTime = 0.5f;
  int runs = 0;
  for (int show = 1; show <= 2; ++show) {
    SCOPED_TRACE("show " + std::to_string(show));
    cover_.panel->Show([&runs] { ++runs; }, 0);
    Seconds(0.45);
    EXPECT_TRUE(cover_.panel->UIState) << "the cover stays for its show time";
    EXPECT_EQ(cover_.panel->m_Time, 0) << "its bar does not count";
    EXPECT_EQ(cover_.slider->value(), 0);
    EXPECT_FALSE(cover_.slider->gameObject().activeInHierarchy());
    EXPECT_FALSE(cover_.rate->gameObject().activeInHierarchy());
    EXPECT_FALSE(flow_->isLoaded);
    // At 0.65 s, past the close at 0.5 s and the exit of 0.1 s.
    Seconds(0.2);
    EXPECT_EQ(runs, show);
    EXPECT_FALSE(cover_.panel->gameObject().activeSelf());
  }
  // Open sets no show time running, so this time the cover stays up.
  cover_.panel->Open(nullptr, 0);
  Seconds(0.5);
  EXPECT_EQ(cover_.panel->m_Time, 0) << "nor when it is opened as a panel";
  EXPECT_TRUE(cover_.panel->UIState);
  EXPECT_FALSE(flow_->Resume()) << "the game flow never heard of an end of loading";
}

}  // namespace
