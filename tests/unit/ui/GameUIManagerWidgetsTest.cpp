// The router's own pieces of interface: the system prompt, the mission
// banner and the level-mode time, and its calm when the scene sets nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "unit/ui/RouterFixture.h"

namespace {

using qv::GameObject;
using qv::Vec2;
using Kind = GameUIManager::ESystemType;

// Gives the router only the prompt object and its text, so SystemTips has to reach the size and
// the decoration from those two. The prompt starts hidden, so a visible one is the work of
// SystemTips.
class SystemPromptTest : public qv::test::BareRouterFixture {
 protected:
  SystemPromptTest()
      : prompt_(MakeChild(*canvas_, "Prompt")),
        text_(MakeChild(prompt_, "Text").AddComponent<qv::Text>()),
        decoration_(MakeChild(text_->gameObject(), "Decoration")) {
    rect_ = prompt_.AddComponent<qv::RectTransform>();
    ResetLayout();
    prompt_.SetActive(false);
    ui_->m_systemPrompt = &prompt_;
    ui_->m_PromptText = text_;
  }

  // Puts back what SystemTips may change, with a height, text and font size that no named kind
  // expects, so a row can't pass on what the row before it left.
  void ResetLayout() {
    rect_->size = {500, 200};
    text_->text = "left over";
    text_->fontSize = 20;
    decoration_.SetActive(false);
  }

  // Members are initialised in this order and each needs the one before: text_ sits under prompt_,
  // decoration_ under text_.
  GameObject& prompt_;
  qv::Text* text_;
  GameObject& decoration_;
  qv::RectTransform* rect_ = nullptr;
};

struct LayoutCase {
  const char* name;
  Kind kind;
  float height;
  int fontSize;
  const char* text;
  bool decoration;
};

// The last row expects just what ResetLayout wrote, 200 high, font size 20 and "left over": a kind
// without a layout of its own changes nothing but still shows the prompt.
const LayoutCase kLayoutCases[] = {
    {"coming", Kind::coming, 150, 45, "", false},
    {"skin not enough", Kind::SkinNotEnough, 150, 45, "", false},
    {"level unlock not enough", Kind::LevelUnlockNotEnough, 430, 34, "", true},
    {"an unknown kind only shows the prompt", static_cast<Kind>(7), 200, 20, "left over", false},
};

TEST_F(SystemPromptTest, EachKindSizesThePromptAndStartsItFromNothing) {
  for (const LayoutCase& row : kLayoutCases) {
    SCOPED_TRACE(row.name);
    ResetLayout();
    ui_->SystemTips(row.kind);
    EXPECT_TRUE(prompt_.activeSelf());
    EXPECT_EQ(prompt_.localScale(), (Vec2{0, 0}));
    EXPECT_EQ(rect_->size, (Vec2{500, row.height})) << "the width is kept";
    EXPECT_EQ(text_->fontSize, row.fontSize);
    EXPECT_EQ(text_->text, row.text);
    EXPECT_EQ(decoration_.activeSelf(), row.decoration);
    // Outlasts grow, hold and shrink together (0.2 + 1.5 + 0.2 = 1.9 s), so the next row starts
    // with a hidden prompt.
    Seconds(3);
    EXPECT_FALSE(prompt_.activeSelf()) << "the prompt goes away by itself";
  }
}

// The prompt grows in 0.2 s, holds 1.5 s and shrinks in 0.2 s. A new prompt
// restarts that from scale zero, and the earlier shrink never comes.
struct LifeCase {
  const char* name;
  // Seconds from the start of the row, in rising order, because the test waits for the difference
  // between neighbours.
  std::vector<double> callsAt;
};

const LifeCase kLifeCases[] = {
    {"one prompt", {0}},
    {"a second prompt half a second later", {0, 0.5}},
};

TEST_F(SystemPromptTest, APromptLivesForItsOwnTimeFromItsLastShowing) {
  for (const LifeCase& row : kLifeCases) {
    SCOPED_TRACE(row.name);
    double now = 0;
    for (const double at : row.callsAt) {
      Seconds(at - now);
      now = at;
      ui_->SystemTips(Kind::coming);
      EXPECT_EQ(prompt_.localScale(), (Vec2{0, 0}));
    }
    Seconds(0.2);
    EXPECT_EQ(prompt_.localScale(), (Vec2{1, 1}));
    // Now 1.65 s after the last call, just inside the hold, which ends at 1.7 s. In the second row
    // that is 2.15 s after the first call, whose own shrink would have been over at 1.9 s.
    Seconds(1.45);
    EXPECT_TRUE(prompt_.activeSelf());
    EXPECT_EQ(prompt_.localScale(), (Vec2{1, 1}));
    Seconds(0.3);
    EXPECT_FALSE(prompt_.activeSelf());
    EXPECT_EQ(prompt_.localScale(), (Vec2{0, 0}));
  }
}

// Leaves m_MissionRoot unset, so each test decides whether the router has a banner.
class MissionBannerTest : public qv::test::BareRouterFixture {
 protected:
  MissionBannerTest() : root_(MakeChild(*canvas_, "Mission")), banner_(MakeChild(root_, "Banner")) {
    banner_.AddComponent<qv::Image>();
  }

  GameObject& root_;
  GameObject& banner_;
};

TEST_F(MissionBannerTest, TheBannerSwellsHoldsAndSettlesBeforeTheActionRuns) {
  ui_->m_MissionRoot = &root_;
  int runs = 0;
  ui_->ShowMissionUI([&runs] { ++runs; });
  EXPECT_EQ(board_->State(), GamePlayManager::GameState::LevelAnim);
  Seconds(0.5);
  EXPECT_EQ(banner_.localScale(), (Vec2{2.5f, 2.5f}));
  EXPECT_EQ(banner_.localPosition(), (Vec2{160, -400}));
  Seconds(1.45);
  EXPECT_EQ(banner_.localScale(), (Vec2{2.5f, 2.5f})) << "held";
  EXPECT_EQ(banner_.localPosition(), (Vec2{160, -400}));
  // 1.95 s have passed, so this stops one step short of 2.5 s and the single step after it must be
  // the one that runs the action. At sixty steps a second that is 150 - 117 - 1 = 32 steps.
  Steps(StepsOf(2.5) - StepsOf(1.95) - 1);
  EXPECT_EQ(runs, 0);
  Steps(1);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(banner_.localScale(), (Vec2{1, 1}));
  EXPECT_EQ(banner_.localPosition(), (Vec2{0, 0}));
  Seconds(2);
  EXPECT_EQ(runs, 1);
}

// No step is run here: without a root the action has to run inside the call itself, yet the board
// still enters LevelAnim.
TEST_F(MissionBannerTest, WithoutABannerPlayIsNotHeldUp) {
  int runs = 0;
  ui_->ShowMissionUI([&runs] { ++runs; });
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(board_->State(), GamePlayManager::GameState::LevelAnim);
}

class RouterWithoutPanelsTest : public qv::test::BareRouterFixture {};

struct TimeCase {
  const char* name;
  int mode;
  float seconds;
  const char* shown;
};

// Fractions are cut off, not rounded: 37.9 shows as 37.
const TimeCase kTimeCases[] = {
    {"level mode", 2, 37.9f, "37"},
    {"level mode, under a second", 2, 0.4f, "0"},
    {"classic mode leaves the display", 0, 37.9f, "--"},
    {"hard mode leaves the display", 1, 12, "--"},
};

TEST_F(RouterWithoutPanelsTest, TheLevelModeTimeShowsTheBoardsClockInWholeSeconds) {
  auto* display = MakeChild(*canvas_, "Time").AddComponent<qv::Text>();
  ui_->m_gameTime = display;
  for (const TimeCase& row : kTimeCases) {
    SCOPED_TRACE(row.name);
    // A marker that no clock would write, so finding it again proves that the mode left the
    // display alone.
    display->text = "--";
    data_->m_GameMode = row.mode;
    board_->m_gameTime = row.seconds;
    Steps(1);
    EXPECT_EQ(display->text, row.shown);
  }
}

TEST_F(RouterWithoutPanelsTest, EveryOperationOnPanelsTheSceneDoesNotSetDoesNothing) {
  // One panel that was set and then destroyed counts as missing too.
  HomePanel* home = MakePanel<HomePanel>("Home");
  ui_->m_Home = home;
  scene_->DestroyImmediate(home->gameObject());

  int runs = 0;
  const auto action = [&runs] { ++runs; };
  ui_->Init();
  // The list deduces one member pointer type, so an operation can join it only with this same
  // signature; those with other parameters are called after the loop.
  for (auto operation : {&GameUIManager::OpenHomePanel, &GameUIManager::OpenGameOverPanel,
                         &GameUIManager::OpenPasuePanel, &GameUIManager::OpenContinuePanel,
                         &GameUIManager::OpenPopPanel, &GameUIManager::OpenWinLosePanel,
                         &GameUIManager::OpenAchievementPanel, &GameUIManager::OpenGameOverWatch,
                         &GameUIManager::CloseGameOverWatch, &GameUIManager::OpenLevelSelectPanel,
                         &GameUIManager::OpenStorePanel, &GameUIManager::CloseStorePanel,
                         &GameUIManager::OpenPurchasePanel, &GameUIManager::OpenGradlePanel,
                         &GameUIManager::CloseGradlePanel, &GameUIManager::OpenAgreement,
                         &GameUIManager::OpenLoadingPanelNew, &GameUIManager::ShowLoading,
                         &GameUIManager::CloseCurrentPanel}) {
    (ui_->*operation)(action, 0);
  }
  ui_->UnlockSkin(SkinType::NEON);
  ui_->RefreshCurrentPanel();
  ui_->SystemTips(Kind::LevelUnlockNotEnough);
  ui_->ShowSystemPrompt();
  Seconds(3);
  // Unlike ShowMissionUI, which runs its action when there is no banner, these operations drop
  // theirs. The three seconds before this would also let a delayed run show up.
  EXPECT_EQ(runs, 0);
  EXPECT_FALSE(ui_->UIState());
  EXPECT_FALSE(ui_->ISMessagePanel());
  EXPECT_FALSE(ui_->ISPopOpen());
  EXPECT_FALSE(ui_->IsHomeOrGmaeOver());
  EXPECT_FALSE(ui_->IsHomeState());
  EXPECT_TRUE(board_->enabled());
}

}  // namespace
