/*
 * Checks how ScreenAdapt lays out a canvas designed at 720 x 1280 for screens of other shapes.
 * Tests fill in the component's block references while the canvas is inactive, set a screen size,
 * then activate the canvas and read back scales, positions and the log. Two effects are told
 * apart: fixed scales and heights, applied to narrow screens or when istest is set, and edge moves
 * that grow with the extra height of the canvas. The last test also resizes the same live canvas,
 * so its results must not depend on the screen shown before.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "ui/GameShow.h"
#include "ui/ScreenAdapt.h"
#include "unit/ui/PanelFixture.h"

namespace {

using qv::GameObject;
using qv::Ref;
using qv::Vec2;

// GoogleTest builds a new fixture for each test, so block references and istest set on adapt_ in
// one test do not carry into the next.
class ScreenAdaptTest : public qv::test::PanelFixture {
 protected:
  // A canvas not yet shown, so the adaptation's fields are set before its
  // first activation.
  ScreenAdaptTest() {
    canvas_->SetActive(false);
    canvas_->AddComponent<qv::RectTransform>()->size = {720, 1280};
    adapt_ = canvas_->AddComponent<ScreenAdapt>();
  }

  // The position is local to the parent; with no parent given the block hangs directly from the
  // canvas.
  GameObject& Block(const std::string& name, Vec2 at, GameObject* parent = nullptr) {
    return MakeChild(parent ? *parent : *canvas_, name, at);
  }
  void ShowOn(Vec2 screen) {
    engine_.input.SetScreenSize(screen);
    canvas_->SetActive(true);
  }
  // The new size has to be in place before the event goes out, because the event carries no size
  // of its own.
  void Resize(Vec2 screen) {
    engine_.input.SetScreenSize(screen);
    scene_->Notify(qv::Scene::AppEvent::ScreenResized);
  }

  ScreenAdapt* adapt_;
};

TEST_F(ScreenAdaptTest, ScreensOf053AndNarrowerAreAdaptedAndSoIsAnyScreenUnderTest) {
  struct Case {
    const char* name;
    Vec2 screen;
    bool istest;
    const char* logged;
    bool adapted;
  };
  const Case cases[] = {
      {"1080 x 2040", {1080, 2040}, false, "Aspect: 0.529412", true},
      {"1080 x 1920", {1080, 1920}, false, "Aspect: 0.5625", false},
      {"1080 x 1920 under test", {1080, 1920}, true, "Aspect: 0.5625", true},
      {"1080 x 2340", {1080, 2340}, false, "Aspect: 0.461538", true},
      {"768 x 1024", {768, 1024}, false, "Aspect: 0.75", false},
  };
  // Each row gets its own canvas, since the adaptation under test happens at a canvas's first
  // activation. The board's scale shows whether it ran: 1.15 if adapted, 1 if not.
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    GameObject& canvas = scene_->CreateObject("Screen");
    canvas.SetActive(false);
    auto* adapt = canvas.AddComponent<ScreenAdapt>();
    GameObject& board = MakeChild(canvas, "Board", {0, 0});
    adapt->gamePlayPanel = &board;
    adapt->istest = row.istest;
    // Two rows expect the same "Aspect: 0.5625" line, so without clearing, the second could pass
    // on the first one's output.
    engine_.log.ClearCaptured();
    engine_.input.SetScreenSize(row.screen);
    canvas.SetActive(true);
    EXPECT_TRUE(engine_.log.Contains(row.logged, qv::LogLevel::Info));
    EXPECT_FLOAT_EQ(board.localScale().x, row.adapted ? 1.15f : 1.0f);
    scene_->DestroyImmediate(canvas);
  }
}

TEST_F(ScreenAdaptTest, ModifyPanelSetsEachBlocksScaleAndHeightAndKeepsTheRest) {
  struct Row {
    // A pointer to member lets one table both assign the block before activation and find it again
    // afterwards.
    Ref<GameObject> ScreenAdapt::*field;
    float scale;  // 1: left as it was
    float y;      // the starting y (100): left as it was
  };
  const Row rows[] = {
      {&ScreenAdapt::mainPanel, 0.85f, 100},
      {&ScreenAdapt::gamePlayPanel, 1.15f, 100},
      {&ScreenAdapt::PanelPanel, 1.15f, 100},
      {&ScreenAdapt::gamePlayTopBG, 1, 525},
      {&ScreenAdapt::gamePlayBotBG, 1, -585},
      {&ScreenAdapt::gamePlayTopPanel, 0.9f, 100},
      {&ScreenAdapt::gamePlayTopPanelLevel, 0.9f, 100},
      {&ScreenAdapt::PanelPanelGameOverCenter, 0.9f, -140},
      {&ScreenAdapt::PanelPanelGameOverMoney, 1, -17},
      {&ScreenAdapt::PanelPanelGameOverBot, 1, -540},
      {&ScreenAdapt::PanelPanelGameOverTop, 1, 558},
      {&ScreenAdapt::PanelPanelGameOverContent, 0.9f, 460},
      {&ScreenAdapt::PanelPanelHomeTop, 1, 575},
      {&ScreenAdapt::PanelPanelHomeBot, 1, -712},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    // Side by side, none the parent of another.
    adapt_->*rows[i].field = &Block("Block" + std::to_string(i), {7.0f * static_cast<float>(i), 100});
  }
  // 720 / 1280 is 0.5625, too wide to be adapted by itself, so the flag forces it. The canvas has
  // no extra height at this size, so nothing but the fixed values can show.
  adapt_->istest = true;
  ShowOn({720, 1280});
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(i);
    const GameObject& block = *(adapt_->*rows[i].field);
    EXPECT_EQ(block.localScale(), (Vec2{rows[i].scale, rows[i].scale}));
    EXPECT_FLOAT_EQ(block.localPosition().y, rows[i].y);
    // Blocks start at x = 0, 7, 14 and so on up to 91, so a block given another's x would be
    // noticed.
    EXPECT_FLOAT_EQ(block.localPosition().x, 7.0f * static_cast<float>(i)) << "x kept";
  }
}

TEST_F(ScreenAdaptTest, ABlockLeftUnsetIsPassedOver) {
  adapt_->istest = true;
  GameObject& board = Block("Board", {0, 0});
  adapt_->gamePlayPanel = &board;
  ShowOn({720, 1280});
  EXPECT_FLOAT_EQ(board.localScale().x, 1.15f);
  EXPECT_FALSE(engine_.log.Contains("ScreenAdapt")) << "no error for the blocks the scene does not name";
}

// The board hangs from the bottom and is made larger, the HUD inside it
// hangs from the top at its own size, a full-screen picture covers the
// taller canvas, and a panel's entrance brings its top bar to the moved place.
TEST_F(ScreenAdaptTest, OnATallScreenTheBlocksKeepToTheirEdgesAtTheirOwnSize) {
  GameObject& board = Block("Board", {0, 0});
  // As a child of the board, the HUD inherits its scale and move, and both must be cancelled. On
  // 540 x 1170 that means a local scale of 1 / 1.15 and a local y of (140 + 140) / 1.15, about
  // 243.5.
  GameObject& hud = Block("HUD", {0, 0}, &board);
  GameObject& button = Block("PauseButton", {-294, 574}, &hud);
  GameObject& background = Block("Background", {0, 0});
  auto* full = background.AddComponent<qv::RectTransform>();
  full->size = {720, 1280};
  auto* other = Block("Dialog", {0, 0}).AddComponent<qv::RectTransform>();
  other->size = {600, 780};
  GameShow* panel = MakeChild(*canvas_, "Home").AddComponent<qv::test::CountingPanel>();
  GameObject& bar = Block("Coins", {226, 574}, &panel->gameObject());
  // The start value equals the bar's resting place, so both ends of the entrance must move along
  // with the bar.
  panel->m_ShowList.push_back({&bar, {226, 574}, {226, 680}, 0.35f, 0});

  adapt_->gamePlayPanel = &board;
  adapt_->m_TopBlocks = {&hud, &bar};
  adapt_->m_BottomBlocks = {&board};

  struct Screen {
    const char* name;
    Vec2 size;
    // Half the canvas height beyond 1280 once the width is fitted to 720: 540 x 1170 gives 720 *
    // 1170 / 540 = 1560, and (1560 - 1280) / 2 = 140. A 3:4 screen gives 960, below 1280, so
    // nothing moves.
    float growth;  // each edge's move, in design units
    float boardScale;
  };
  const Screen screens[] = {
      {"9:19.5", {540, 1170}, 140, 1.15f},
      {"9:21", {1080, 2520}, 200, 1.15f},
      {"9:16", {720, 1280}, 0, 1},
      {"3:4", {768, 1024}, 0, 1},
      {"9:18.5, not yet adapted", {540, 1000}, 26.667f, 1},
  };
  bool shown = false;
  // The order matters: 9:16 follows two tall screens, so moves that piled up or a scale that was
  // not undone would fail there.
  for (const Screen& screen : screens) {
    SCOPED_TRACE(screen.name);
    // The first screen at the first activation, the others as the window is resized.
    if (!shown) {
      ShowOn(screen.size);
      shown = true;
    } else {
      Resize(screen.size);
    }
    EXPECT_NEAR(board.worldPosition().y, -screen.growth, 1e-3);
    EXPECT_NEAR(board.worldScale().y, screen.boardScale, 1e-4);
    EXPECT_NEAR(button.worldPosition().y, 574 + screen.growth, 1e-3) << "the HUD's distance from the top";
    EXPECT_NEAR(button.worldPosition().x, -294, 1e-3);
    EXPECT_NEAR(button.worldScale().y, 1, 1e-4) << "the HUD's size";
    // Both sides grow by one factor, so the picture keeps its proportions: a growth of 140 gives
    // 1.21875, or 877.5 x 1560.
    const float grown = (1280 + 2 * screen.growth) / 1280;
    EXPECT_NEAR(full->size.x, 720 * grown, 1e-2);
    EXPECT_NEAR(full->size.y, 1280 * grown, 1e-2);
    EXPECT_EQ(other->size, (Vec2{600, 780})) << "other rectangles keep their size";
    EXPECT_NEAR(bar.localPosition().y, 574 + screen.growth, 1e-3);
    // A fatal check, so the indexing below is not reached with an empty list.
    ASSERT_EQ(panel->m_ShowList.size(), 1u);
    EXPECT_NEAR(panel->m_ShowList[0].m_StartValue.y, 574 + screen.growth, 1e-3) << "shown there";
    EXPECT_NEAR(panel->m_ShowList[0].m_EndValue.y, 680 + screen.growth, 1e-3) << "and leaving from there";
  }
}

}  // namespace
