// The level select as its template ships, over a level table of the test's
// own size: its pages, their positions, the arrows, the drag and the release.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GameDataManager.h"
#include "data/GameLevelManger.h"
#include "platform/render/CanvasMapping.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "support/SceneFileFixture.h"
#include "ui/CellObject.h"
#include "ui/GameUIManager.h"
#include "ui/LevelSelectPanel.h"

namespace qv::test {
namespace {

// Runs the shipped prefab in a small scene of three managers and a canvas. Build makes the level
// table and the panel, OpenOn opens it, and the pointer helpers or the panel's own handlers drive
// it from there.
class LevelSelectPanelTest : public SceneFileFixture {
 protected:
  LevelSelectPanelTest() : SceneFileFixture(ResourceRoot::Build, SceneTypes::WholeGame) {
    GameObject& managers = scene_->CreateObject("Managers");
    levels_ = managers.AddComponent<GameLevelManger>();
    data_ = managers.AddComponent<GameDataManager>();
    ui_ = managers.AddComponent<GameUIManager>();
    canvas_ = &scene_->CreateObject("Canvas");
  }

  // The panel built over a table of `count` levels.
  LevelSelectPanel& Build(int count) {
    // The table has to be complete before Init, which makes the pages and buttons from it. Levels
    // are numbered from 1, and each key equals its Level.
    levels_->m_levelData.clear();
    for (int level = 1; level <= count; ++level) levels_->m_levelData[level].Level = level;
    GameObject* made = scene_->Instantiate("Prefabs/LevelSelectPanel", canvas_);
    EXPECT_NE(made, nullptr) << FirstError();
    panel_ = made->GetComponent<LevelSelectPanel>();
    ui_->m_levelSelectPanel = panel_;  // the arrows' handlers reach it through the router
    panel_->Init();
    return *panel_;
  }
  void OpenOn(int level) {
    // Open picks the page from the current level, so the level has to be set first.
    data_->m_GameLevel = level;
    panel_->Open(nullptr, 0);
    Steps(30);
  }

  std::vector<int> Numbers() const {
    std::vector<int> numbers;
    for (const Ref<CellObject>& cell : panel_->m_CellList) numbers.push_back(cell->LevelNumber());
    return numbers;
  }
  // How many buttons each page holds.
  std::vector<size_t> ButtonsByPage() const {
    // A page's buttons hang under its second child, so the count is taken there and not on the
    // page itself.
    std::vector<size_t> counts;
    for (const Ref<GameObject>& page : panel_->m_GridList) counts.push_back(page->Child(1)->childCount());
    return counts;
  }
  std::vector<float> IndicatorAlphas() const {
    std::vector<float> alphas;
    for (const auto& child : panel_->m_buttomRoot->children()) alphas.push_back(child->GetComponent<CanvasGroup>()->alpha);
    return alphas;
  }
  // The position runs from 0 on the first page to 1 on the last, whatever the number of pages.
  float Strip() const { return panel_->m_GridRoot->normalizedPosition(); }

  // The pointer in design units (the canvas is 720 x 1280, origin at its centre).
  Vec2 ToScreen(Vec2 design) { return CanvasMapping(engine_.input.screenSize()).DesignToScreen(design); }
  void Press(Vec2 design) { engine_.input.PointerDown(ToScreen(design)); }
  void Move(Vec2 design) { engine_.input.PointerMove(ToScreen(design)); }
  void Release(Vec2 design) { engine_.input.PointerUp(ToScreen(design)); }
  // Press and release over the object, a frame each.
  void Click(const GameObject& object) {
    const Vec2 at = object.worldPosition();
    Press(at);
    Step();
    Release(at);
    Step();
  }
  // A drag on the strip from its middle by dx, released in the frame of its last move.
  void Drag(float dx) {
    Press({0, 10});
    Step();
    // Four moves, a frame each, cover 20, 40, 60 and 80 percent of dx. The last move and the
    // release then share one frame, so the panel meets the end of the drag and the release
    // together.
    for (int step = 1; step <= 4; ++step) {
      Move({dx * static_cast<float>(step) / 5, 10});
      Step();
    }
    Move({dx, 10});
    Release({dx, 10});
    Step();
  }

  GameLevelManger* levels_ = nullptr;
  GameDataManager* data_ = nullptr;
  GameUIManager* ui_ = nullptr;
  GameObject* canvas_ = nullptr;
  LevelSelectPanel* panel_ = nullptr;
};

struct PagesCase {
  int levels;
  std::vector<float> positions;  // of each page
  std::vector<size_t> buttons;   // on each page
  int openOn;                    // the level the panel opens on
  int page;                      // the page it shows
};

// A page holds 25 levels, and page p of n stands at p / (n - 1), with 0 for a single page. With 60
// levels there are three pages of 25, 25 and 10 at 0, 0.5 and 1, and level 60 is on page (60 - 1)
// / 25 = 2.
const PagesCase kPagesCases[] = {
    {100, {0, 1.0f / 3, 2.0f / 3, 1}, {25, 25, 25, 25}, 51, 2},
    {25, {0}, {25}, 25, 0},
    {60, {0, 0.5f, 1}, {25, 25, 10}, 60, 2},
    {7, {0}, {7}, 7, 0},
};

TEST_F(LevelSelectPanelTest, EveryLevelHasAButtonOnItsPageAndThePanelOpensOnTheCurrentLevelsPage) {
  for (const PagesCase& row : kPagesCases) {
    SCOPED_TRACE(std::to_string(row.levels) + " levels");
    Build(row.levels);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    EXPECT_EQ(panel_->PageCount(), static_cast<int>(row.positions.size()));
    ASSERT_EQ(panel_->listPageValue.size(), row.positions.size());
    for (size_t page = 0; page < row.positions.size(); ++page) {
      EXPECT_FLOAT_EQ(panel_->listPageValue[page], row.positions[page]) << "page " << page;
    }
    EXPECT_EQ(ButtonsByPage(), row.buttons);
    std::vector<int> expected;
    for (int level = 1; level <= row.levels; ++level) expected.push_back(level);
    EXPECT_EQ(Numbers(), expected) << "one button a level, in level order";
    EXPECT_EQ(panel_->m_buttomRoot->childCount(), row.positions.size()) << "one indicator a page";

    OpenOn(row.openOn);
    EXPECT_EQ(panel_->m_CurIndex, row.page);
    EXPECT_EQ(panel_->m_targetIndex, row.page);
    EXPECT_FLOAT_EQ(Strip(), row.positions[static_cast<size_t>(row.page)]) << "the strip is there at once";
    std::vector<float> alphas(row.positions.size(), LevelSelectPanel::UIHidePageAlpha);
    alphas[static_cast<size_t>(row.page)] = 1;
    EXPECT_EQ(IndicatorAlphas(), alphas);
    const bool single = row.positions.size() == 1;
    EXPECT_EQ(panel_->m_prevBtn->interactable, row.page != 0);
    EXPECT_EQ(panel_->m_nextBtn->interactable, !single && row.page != panel_->PageCount() - 1);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    // The next row builds a panel of its own under the same canvas, so this one goes first.
    scene_->DestroyImmediate(panel_->gameObject());
  }
}

TEST_F(LevelSelectPanelTest, OnlyTheUnlockedLevelsButtonsAreUnlockedAndNoneLocksAgain) {
  Build(30);
  data_->m_LevelUnlock = 4;
  OpenOn(1);
  for (const Ref<CellObject>& cell : panel_->m_CellList) {
    const bool unlocked = cell->LevelNumber() <= 4;
    SCOPED_TRACE(cell->LevelNumber());
    EXPECT_EQ(cell->m_unlock, unlocked);
    EXPECT_EQ(cell->m_UnLock->activeSelf(), unlocked);
    EXPECT_EQ(cell->m_Lock->activeSelf(), !unlocked);
  }
  panel_->Close(nullptr, 0);
  Steps(60);
  data_->m_LevelUnlock = 27;
  OpenOn(27);
  EXPECT_TRUE(panel_->m_CellList[26]->m_unlock) << "picked up when the panel opens again";
  EXPECT_FALSE(panel_->m_CellList[27]->m_unlock);
  // Lowers the unlocked level below what the buttons have already shown. Index 3 below is level 4,
  // which was unlocked at the first opening.
  data_->m_LevelUnlock = 1;
  panel_->Close(nullptr, 0);
  Steps(60);
  OpenOn(1);
  EXPECT_TRUE(panel_->m_CellList[3]->m_unlock) << "a button never returns to locked";
}

TEST_F(LevelSelectPanelTest, TheArrowsChooseTheNeighbouringPageWithinTheEndsAndTheReleaseGoesThere) {
  Build(100);
  OpenOn(76);
  ASSERT_EQ(panel_->m_CurIndex, 3);
  EXPECT_FALSE(panel_->m_nextBtn->interactable);
  // The handler is called directly because the arrow is not interactable on this page; this checks
  // the limit inside the handler itself.
  panel_->BtnRightGo();
  EXPECT_EQ(panel_->m_targetIndex, 3) << "on the last page the next arrow stays there";
  // A real click is needed here: the arrow only chooses m_targetIndex, and m_CurIndex follows when
  // the pointer is released.
  Click(panel_->m_prevBtn->gameObject());
  EXPECT_EQ(panel_->m_CurIndex, 2) << "the press of the previous arrow, at its release";
  Steps(120);
  EXPECT_FLOAT_EQ(Strip(), 2.0f / 3) << "the strip glides to the page";

  panel_->changePage(0);
  panel_->BtnLeftGo();
  EXPECT_EQ(panel_->m_targetIndex, 0) << "on the first page the previous arrow stays there";
  EXPECT_FALSE(panel_->m_prevBtn->interactable);
}

struct ThresholdCase {
  float by;    // normalised distance dragged from page 1 of four
  int target;  // the page chosen
};

TEST_F(LevelSelectPanelTest, ADragOfMoreThanHalfAPageStepChoosesTheNeighbourThatWay) {
  Build(100);
  OpenOn(26);
  ASSERT_EQ(panel_->m_CurIndex, 1);
  // The threshold lies between 0.12 and 0.13, which fits half of 1/4, one part of the strip for
  // each of four pages, and not half of the 1/3 between page positions. A drag of 0.6 still
  // chooses only the next page, although it ends at 0.93, nearest to page 3.
  const ThresholdCase cases[] = {{0.13f, 2}, {0.12f, 1}, {-0.13f, 0}, {-0.12f, 1}, {0.6f, 2}, {-0.33f, 0}};
  for (const ThresholdCase& row : cases) {
    SCOPED_TRACE(row.by);
    panel_->m_targetIndex = 1;
    panel_->OnBeginDrag();
    panel_->m_GridRoot->SetNormalizedPosition(1.0f / 3 + row.by);
    EXPECT_EQ(panel_->m_targetIndex, row.target);
    // No pointer release ends this drag, so the flag is cleared by hand; the check after the loop
    // depends on it being false.
    panel_->m_isDrag = false;
  }
  panel_->m_targetIndex = 1;
  panel_->m_GridRoot->SetNormalizedPosition(1);
  EXPECT_EQ(panel_->m_targetIndex, 1) << "a move that is no drag (the glide) chooses nothing";
}

TEST_F(LevelSelectPanelTest, WithOnePageADragNeverChangesThePage) {
  Build(25);
  OpenOn(1);
  for (const float dx : {-500.0f, 500.0f}) {
    Drag(dx);
    EXPECT_EQ(panel_->m_CurIndex, 0);
  }
  EXPECT_FALSE(panel_->m_prevBtn->interactable);
  EXPECT_FALSE(panel_->m_nextBtn->interactable);
}

TEST_F(LevelSelectPanelTest, AReleaseInTheFrameOfTheDragsEndGoesOneStepWhereverTheSnapLanded) {
  Build(100);
  OpenOn(1);
  // 1.6 pages to the left: the nearest page is page 2, the half-page rule says page 1.
  Drag(-1.6f * 720);
  EXPECT_EQ(panel_->m_CurIndex, 1);
  EXPECT_FLOAT_EQ(panel_->targetPos, 1.0f / 3);
  Steps(120);
  EXPECT_FLOAT_EQ(Strip(), 1.0f / 3);
  // A short drag back snaps back to where it began.
  Drag(200);
  // With pages 720 wide and three page steps over the strip, 200 is about 0.09 of its range, too
  // little to change the page. The 400 below is about 0.19, enough to go back one page.
  EXPECT_EQ(panel_->m_CurIndex, 1);
  Drag(400);
  EXPECT_EQ(panel_->m_CurIndex, 0);
}

TEST_F(LevelSelectPanelTest, AnExitingPanelTakesNoPointer) {
  Build(100);
  data_->m_LevelUnlock = 100;
  OpenOn(1);
  // Leaves page 1 chosen but not yet taken, so a release that still counted would change
  // m_CurIndex; without it the check would pass for nothing.
  panel_->BtnRightGo();
  panel_->Close(nullptr, 0);
  Release({0, 10});
  Step();
  EXPECT_EQ(panel_->m_CurIndex, 0) << "a release during the exit changes no page";
  // A full page to the left, far past the threshold, would lead to page 1 on an open panel.
  Drag(-720);
  EXPECT_EQ(panel_->m_CurIndex, 0) << "nor does a drag";
}

}  // namespace
}  // namespace qv::test
