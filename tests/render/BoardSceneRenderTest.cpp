#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "board/GamePlayManager.h"
#include "board/MoneyManager.h"
#include "board/Next.h"
#include "board/ScoreHitManager.h"
#include "board/ScoreTweener.h"
#include "board/SiteFactoryManager.h"
#include "board/TextTweener.h"
#include "data/GameDataManager.h"
#include "data/GameLevelManger.h"
#include "flow/GameManager.h"
#include "platform/render/ParticleBurst.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "render/RenderFixture.h"
#include "skins/ConfigeManager.h"
#include "support/GameDriver.h"
#include "support/StoredGames.h"
#include "ui/GameUIManager.h"

namespace {

using qv::test::Rgba;

// The board's layout on the 720 x 1280 canvas: the ceiling the stack hangs
// from, the preview row, and the slot of a brick in canvas units.
constexpr float kCeilingY = 274;
constexpr float kPreviewY = -470;
constexpr float kGameOverY = -500;
qv::Vec2 SlotOnCanvas(int column, int index) {
  return {-236 + 118 * static_cast<float>(column), kCeilingY - 57 - 118 * static_cast<float>(index)};
}

int Brightness(Rgba p) { return p.r + p.g + p.b; }

// The real scene booted over stored data; the managers come up in the
// start-up order, and the board is rebuilt from the stored game and shown.
class BoardSceneRenderTest : public ::testing::Test {
 protected:
  // The scene once loading has finished, with the panels it opened closed
  // again, so that nothing stands over the board.
  void Load(const std::function<void(qv::PreferenceStore&)>& stored) {
    DriverOptions options;
    options.storedData = stored;
    driver_ = std::make_unique<GameDriver>(options);
    ASSERT_TRUE(driver_->booted()) << FirstLogLine();
    for (int frame = 0; frame < 600 && !GameManager::Instance()->Resume(); ++frame) driver_->RunFrames(1);
    ASSERT_TRUE(GameManager::Instance()->Resume()) << "loading never finished";
    GameUIManager::Instance()->CloseCurrentPanel(nullptr, 0);
    driver_->RunSeconds(1);
  }

  void Boot(const std::function<void(qv::PreferenceStore&)>& stored) {
    ASSERT_NO_FATAL_FAILURE(Load(stored));
    ConfigeManager::Instance()->Init();
    GameDataManager::Instance()->Init();
    GameLevelManger::Instance()->Init();
    board_ = GamePlayManager::Instance();
    board_->RefreshInitInfo();
    board_->RefreshCoins();
    board_->Show();
    driver_->RunFrames(5);
  }

  // Draws the frame and keeps a copy in the test folder for a look by eye.
  void Shoot(const std::string& name) {
    shot_ = driver_->Capture();
    ASSERT_TRUE(shot_);
    ASSERT_EQ(shot_->width(), 720);
    ASSERT_EQ(shot_->height(), 1280);
    const std::string file = ::testing::TempDir() + "quorvex-board-" + name + ".png";
    IMG_SavePNG(shot_->pixels.get(), file.c_str());
  }

  Rgba At(qv::Vec2 design) const {
    const qv::Vec2 p = driver_->engine().renderer().mapping().DesignToPixel(design);
    return qv::test::PixelOf(*shot_, static_cast<int>(p.x), static_cast<int>(p.y));
  }

  // The brightest pixel along a row of the canvas between two x.
  int BrightestAlong(float y, float fromX, float toX) const {
    int brightest = 0;
    for (float x = fromX; x <= toX; x += 1) brightest = std::max(brightest, Brightness(At({x, y})));
    return brightest;
  }

  // Every sampled pixel of the canvas rows between the two y shows the
  // background picture untouched (the screen is drawn at one pixel a unit).
  void ExpectBareBackground(float fromY, float toY) const {
    const qv::Image* background = driver_->Get<qv::Image>("Canvas/Background");
    ASSERT_TRUE(background && background->sprite);
    const qv::Sprite& picture = *background->sprite;
    ASSERT_EQ(picture.width(), shot_->width());
    ASSERT_EQ(picture.height(), shot_->height());
    int covered = 0;
    for (float y = fromY; y <= toY; y += 6) {
      for (float x = -357; x <= 357; x += 6) {
        const qv::Vec2 p = driver_->engine().renderer().mapping().DesignToPixel({x, y});
        const int px = static_cast<int>(p.x);
        const int py = static_cast<int>(p.y);
        if (!qv::test::Near(qv::test::PixelOf(*shot_, px, py), qv::test::PixelOf(picture, px, py))) ++covered;
      }
    }
    EXPECT_EQ(covered, 0);
  }

  std::string FirstLogLine() {
    return driver_ && !driver_->log().empty() ? driver_->log().front().text : std::string();
  }

  std::unique_ptr<GameDriver> driver_;
  GamePlayManager* board_ = nullptr;
  qv::SpritePtr shot_;
};

TEST_F(BoardSceneRenderTest, EveryBoardReferenceLandsOnTheLayoutAndTheExtrasStartHidden) {
  ASSERT_NO_FATAL_FAILURE(Load(nullptr));
  GameDriver& driver = *driver_;
  const GamePlayManager* board = driver.scene().FindComponent<GamePlayManager>();
  ASSERT_NE(board, nullptr);
  for (const auto* ref : {&board->m_Content, &board->m_ContentRoot, &board->m_Canvas, &board->m_newBest,
                          &board->m_ClassicUI, &board->m_LevelUI, &board->m_MissionPos, &board->m_MissionMerge,
                          &board->m_MissionHave, &board->m_MissionType, &board->m_NoticeDanger,
                          &board->particleFireWork, &board->StartTrans, &board->EndTrans, &board->ParentTrans}) {
    EXPECT_NE(ref->get(), nullptr);
  }
  ASSERT_TRUE(board->m_Rect && board->m_Next && board->m_ScoreText && board->m_MaxScoreText && board->CoinsText &&
              board->m_NumberImage && board->m_MissionTypeImage && board->m_TextTweener && board->m_NextOne);

  // The stack hangs from the ceiling; the preview's row is under it, in a
  // parent at the canvas origin, so a shot leaves from the preview.
  EXPECT_EQ(board->m_ContentRoot->worldPosition(), (qv::Vec2{0, kCeilingY}));
  EXPECT_EQ(board->m_Next->gameObject().parent()->worldPosition(), (qv::Vec2{0, 0}));
  EXPECT_EQ(board->m_Next->gameObject().localPosition(), (qv::Vec2{0, kPreviewY}));
  const auto* sites = driver.scene().FindComponent<SiteFactoryManager>(true);
  ASSERT_NE(sites, nullptr);
  EXPECT_EQ(sites->gameObject().worldPosition(), SlotOnCanvas(0, 0)) << "a site of cell (0, 0) covers its slot";

  // A floating score rises from the brick it is shown for, and the board
  // coin is the one under the stack container.
  const auto* scores = driver.scene().FindComponent<ScoreHitManager>(true);
  ASSERT_NE(scores, nullptr);
  EXPECT_EQ(scores->gameObject().worldPosition(), (qv::Vec2{0, kCeilingY - ScoreTweener::kRise}));
  const auto* coins = driver.scene().FindComponent<MoneyManager>(true);
  ASSERT_NE(coins, nullptr);
  EXPECT_EQ(coins->m_Money.get(), driver.Find("Canvas/Board/Ceiling/ContentRoot/Coin"));

  // The five touch columns of the touch rectangle lie over the brick columns.
  const qv::GameObject& touch = board->m_Rect->gameObject();
  EXPECT_NEAR(touch.LocalToWorld({-252.5f, 0}).x, -295, 0.05);
  EXPECT_NEAR(touch.LocalToWorld({252.5f, 0}).x, 295, 0.05);
  const qv::Rect area = board->m_Rect->LocalRect();
  EXPECT_LE(touch.LocalToWorld({0, area.y}).y, -640 + 1) << "the touch area reaches the bottom of the screen";
  EXPECT_GE(touch.LocalToWorld({0, area.y + area.h}).y, kCeilingY - 1);

  // The mission picture carries the progress on child 0 and the requirement on child 2.
  const qv::GameObject& mission = board->m_NumberImage->gameObject();
  ASSERT_GE(mission.children().size(), 3u);
  EXPECT_NE(mission.Child(0)->GetComponent<qv::Text>(), nullptr);
  EXPECT_NE(mission.Child(2)->GetComponent<qv::Text>(), nullptr);

  // Shown only by the game (the hint's active flag even tells the board that
  // no shot was made yet).
  for (const char* path : {"Canvas/Board/Danger", "Canvas/Board/HUD/ClassicUI/NewBest", "Canvas/Board/HUD/LevelUI",
                           "Canvas/Board/HUD/MissionType", "Canvas/Board/Ceiling/ContentRoot/Coin",
                           "Canvas/Fireworks", "Canvas/Board/Hint"}) {
    SCOPED_TRACE(path);
    const qv::GameObject* object = driver.Find(path);
    ASSERT_NE(object, nullptr);
    EXPECT_FALSE(object->activeSelf());
  }
  EXPECT_NE(driver.Find("Canvas/Fireworks")->GetComponentInChildren<qv::ParticleBurst>(true), nullptr);
  EXPECT_NE(driver.Get<qv::Text>("Canvas/Board/HUD/LevelUI/LevelTime"), nullptr);
  EXPECT_NE(driver.Get<qv::Button>("Canvas/Board/HUD/PauseButton"), nullptr);
  const auto* coin = driver.Get<qv::Image>("Canvas/Board/Ceiling/ContentRoot/Coin");
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->spriteName(), "coin");
}

TEST_F(BoardSceneRenderTest, AStoredClassicGameIsDrawnAsABoard) {
  ASSERT_NO_FATAL_FAILURE(Boot(qv::test::StoreClassicGame));
  ASSERT_NO_FATAL_FAILURE(Shoot("classic"));

  // Bricks hang in their slots in the warm block colours, numbers aside.
  const qv::Vec2 corner{36, 36};  // clear of the number in a block's upper right
  const Rgba two = At(SlotOnCanvas(0, 0) + corner);
  EXPECT_GT(two.r, 200);
  EXPECT_GT(two.g, 180);
  const Rgba sixtyFour = At(SlotOnCanvas(1, 1) + corner);
  EXPECT_GT(sixtyFour.r, sixtyFour.g + 60) << "64 is deep red";
  const Rgba thousand = At(SlotOnCanvas(4, 2) + corner);
  EXPECT_GT(thousand.b, thousand.g + 30) << "1024 is purple";

  // Empty slots show the lanes: lighter than the gaps between them, far
  // darker than any brick.
  const Rgba lane = At(SlotOnCanvas(3, 3));
  const Rgba gap = At(SlotOnCanvas(3, 3) + qv::Vec2{-59, 0});
  EXPECT_LT(lane.r, 140);
  EXPECT_GT(Brightness(lane), Brightness(gap) + 20);
  EXPECT_GT(lane.r, lane.b) << "warm wood under the lanes";

  // The preview (a 64, deep red) stands under the middle column only.
  const Rgba preview = At({-36, kPreviewY + 36});
  EXPECT_GT(preview.r, preview.g + 60);
  EXPECT_LT(At({-118 - 36, kPreviewY + 36}).r, 140);

  // The game-over line shows red dashes across the columns beside the preview.
  int reddest = -255;
  for (float x = -290; x <= -70; x += 1) {
    const Rgba p = At({x, kGameOverY});
    reddest = std::max(reddest, p.r - p.g);
  }
  EXPECT_GT(reddest, 100);

  // The bottom band stays bare background for the banner: nothing is drawn over it.
  ASSERT_NO_FATAL_FAILURE(ExpectBareBackground(-636, -552));

  // The HUD above the ceiling: score, best score and coins in light letters.
  EXPECT_EQ(board_->m_ScoreText->text, "1234");
  EXPECT_EQ(board_->m_MaxScoreText->text, "5678");
  EXPECT_EQ(board_->CoinsText->text, "1,250");
  const int plaque = Brightness(At({200, 476}));
  EXPECT_GT(BrightestAlong(402, -120, 120), 3 * 220) << "the score";
  EXPECT_GT(BrightestAlong(476, 20, 120), plaque + 200) << "the best score";
  EXPECT_GT(BrightestAlong(574, 200, 300), 3 * 200) << "the coin counter";
}

TEST_F(BoardSceneRenderTest, ALevelGameShowsItsMissionInsteadOfTheScore) {
  // Level 2 asks for one merged 4.
  ASSERT_NO_FATAL_FAILURE(Boot([](qv::PreferenceStore& prefs) {
    prefs.SetInt("COURSE", 1);
    prefs.SetInt("GAMEMODE", 2);
    prefs.SetInt("GAMELEVEL", 2);
    prefs.SetInt("BRICKCOUNT", 5);
    prefs.SetString("0", "4");
    prefs.SetString("1", "2");
    prefs.SetString("2", "4");
    prefs.SetString("3", "16");
    prefs.SetString("4", "2");
  }));
  ASSERT_NO_FATAL_FAILURE(Shoot("level"));
  ASSERT_EQ(GameLevelManger::Instance()->m_CurMission, Missiontype::Mergenum);
  EXPECT_FALSE(board_->m_ClassicUI->activeInHierarchy());
  EXPECT_TRUE(board_->m_LevelUI->activeInHierarchy());
  EXPECT_TRUE(board_->m_MissionMerge->activeInHierarchy());
  EXPECT_FALSE(board_->m_MissionPos->activeInHierarchy());

  // The mission value's block is drawn in the HUD, its requirement beside it.
  const qv::GameObject& mission = board_->m_NumberImage->gameObject();
  const Rgba four = At(mission.worldPosition() + qv::Vec2{36, 36});
  EXPECT_GT(four.r, 200) << "the golden 4";
  EXPECT_GT(four.g, 160);
  const qv::Vec2 requirement = mission.Child(2)->worldPosition();
  EXPECT_EQ(mission.Child(2)->GetComponent<qv::Text>()->text, "1");
  EXPECT_GT(BrightestAlong(requirement.y, requirement.x - 30, requirement.x + 30), 3 * 200);
  // The mission kind's icon: its light face over the plaque's dark wood.
  EXPECT_GT(Brightness(At(board_->m_MissionTypeImage->gameObject().worldPosition() + qv::Vec2{0, 30})), 3 * 200);
}

}  // namespace
