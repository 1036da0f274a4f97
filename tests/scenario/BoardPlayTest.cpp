#include <gtest/gtest.h>

#include <vector>

#include "board/Brick.h"
#include "board/BricksFactoryManager.h"
#include "board/GamePlayManager.h"
#include "board/Next.h"
#include "data/GameDataManager.h"
#include "data/GameLevelManger.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "skins/ConfigeManager.h"
#include "support/GameDriver.h"

namespace {

using State = GamePlayManager::GameState;

// A board laid out in code over the booted game: the touch canvas, the
// stack container with the brick factory, the preview and the score text,
// with the managers brought up in the start-up order.
class BoardPlayTest : public ::testing::Test {
 protected:
  void Boot(std::function<void(qv::PreferenceStore&)> stored) {
    DriverOptions options;
    options.storedData = [stored](qv::PreferenceStore& prefs) {
      prefs.SetInt("COURSE", 1);
      if (stored) stored(prefs);
    };
    driver_ = std::make_unique<GameDriver>(options);
    qv::Scene& scene = driver_->scene();
    qv::GameObject& canvas = scene.CreateObject("BoardCanvas");
    canvas.AddComponent<qv::RectTransform>()->size = {720, 1280};
    qv::GameObject& content = scene.CreateObject("Content", &canvas);
    qv::GameObject& root = scene.CreateObject("ContentRoot", &content);
    root.SetActive(false);
    root.AddComponent<BricksFactoryManager>();
    root.SetActive(true);
    qv::GameObject& preview = scene.CreateObject("Next", &content);
    preview.SetActive(false);
    preview.AddComponent<qv::RectTransform>();
    auto* previewImage = preview.AddComponent<qv::Image>();
    auto* next = preview.AddComponent<Next>();
    next->m_Image = previewImage;
    qv::GameObject& score = scene.CreateObject("Score", &content);
    score_ = score.AddComponent<qv::Text>();

    qv::GameObject& boardObject = scene.CreateObject("Board");
    boardObject.SetActive(false);
    board_ = boardObject.AddComponent<GamePlayManager>();
    board_->m_Content = &content;
    board_->m_ContentRoot = &root;
    board_->m_Canvas = &canvas;
    board_->m_Next = next;
    board_->m_ScoreText = score_;
    boardObject.SetActive(true);

    ConfigeManager::Instance()->Init();
    GameDataManager::Instance()->Init();
    GameLevelManger::Instance()->Init();
    board_->Init();
    board_->Show();
    board_->GameStartForWait();
  }

  std::vector<int> Column(int c) {
    std::vector<int> values;
    for (const auto& brick : board_->m_BricksDic[c]) values.push_back(brick->m_Number);
    return values;
  }

  // A press low on the screen over the column, and its release.
  void Shoot(int column) {
    const qv::Vec2 at{static_cast<float>(column - 2) * 101, -560};
    driver_->Press(at);
    driver_->RunFrames(1);
    driver_->Release();
    driver_->RunFrames(1);
  }

  void RunUntilAiming() {
    for (int i = 0; i < 600 && board_->State() != State::Handle; ++i) driver_->RunFrames(1);
    ASSERT_EQ(board_->State(), State::Handle);
  }

  std::unique_ptr<GameDriver> driver_;
  GamePlayManager* board_ = nullptr;
  qv::Text* score_ = nullptr;
};

TEST_F(BoardPlayTest, ARestoredBoardStandsInItsSlotsWithFiveColumns) {
  Boot([](qv::PreferenceStore& prefs) {
    prefs.SetInt("BRICKCOUNT", 3);
    prefs.SetString("0", "2:16");
    prefs.SetString("2", "64");
    prefs.SetInt("SCORE", 120);
  });
  EXPECT_EQ(board_->m_BricksDic.size(), 5u);
  EXPECT_EQ(Column(0), (std::vector<int>{2, 16}));
  EXPECT_EQ(Column(1), std::vector<int>{});
  EXPECT_EQ(Column(2), (std::vector<int>{64}));
  EXPECT_EQ(board_->m_BricksDic[0][1]->gameObject().localPosition(), (qv::Vec2{-236, -175}));
  EXPECT_EQ(board_->m_BrickNumDic.size(), 13u) << "an empty stored merge map gives all thirteen values";
  EXPECT_EQ(board_->m_Score, 120);
  EXPECT_EQ(score_->text, "120");
  EXPECT_EQ(board_->State(), State::StartWait);
}

TEST_F(BoardPlayTest, AShotFliesUpAndMergesIntoAChain) {
  // Column 2 holds [8, 4]; a 4 shot into it merges into the 4, and the new 8
  // then merges into the 8 above it: 16 at the top for 8 + 16 points.
  Boot([](qv::PreferenceStore& prefs) {
    prefs.SetInt("BRICKCOUNT", 2);
    prefs.SetString("2", "8:4");
  });
  board_->m_Next->Init(2, 4);
  Shoot(2);
  EXPECT_EQ(board_->State(), State::Tween) << "the shot flies up";
  EXPECT_EQ(board_->m_LasetSelect, 2);
  RunUntilAiming();
  EXPECT_EQ(Column(2), (std::vector<int>{16}));
  EXPECT_EQ(board_->m_Score, 24);
  EXPECT_EQ(score_->text, "24");
  EXPECT_EQ(board_->m_BrickNumDic[8], 1);
  EXPECT_EQ(board_->m_BrickNumDic[16], 1);
  EXPECT_EQ(board_->m_CombineTimes, 2);
}

TEST_F(BoardPlayTest, ThePreviewFollowsThePointerAndReturnsToTheMiddleAfterAShot) {
  Boot(nullptr);
  Next* next = board_->m_Next.get();
  driver_->Press({-202, -560});
  driver_->RunFrames(1);
  EXPECT_EQ(next->Index(), 0);
  driver_->Move({203, -560});
  driver_->RunFrames(1);
  EXPECT_EQ(next->Index(), 4);
  driver_->Release();
  driver_->RunFrames(1);
  EXPECT_EQ(board_->m_LasetSelect, 4);
  EXPECT_EQ(next->Index(), 2);
  EXPECT_EQ(Column(4).size(), 1u);
}

TEST_F(BoardPlayTest, APressInTheTopFifthNeverShoots) {
  Boot(nullptr);
  driver_->Press({0, 600});  // viewport y 0.97
  driver_->RunFrames(1);
  driver_->Release();
  driver_->RunFrames(2);
  EXPECT_FALSE(board_->m_Press);
  EXPECT_EQ(board_->State(), State::StartWait);
  for (int c = 0; c < 5; ++c) EXPECT_TRUE(Column(c).empty());
}

TEST_F(BoardPlayTest, TheStackCreepsWhileAimingAndAShotPushesItBack) {
  Boot(nullptr);
  Shoot(1);
  RunUntilAiming();
  const float before = board_->m_DownValue;
  driver_->RunSeconds(1);
  EXPECT_NEAR(board_->m_DownValue - before, 14.4f, 0.01f) << "2.4 speed: 14.4 units a second";
  const float crept = board_->m_DownValue;
  Shoot(3);
  RunUntilAiming();
  EXPECT_LT(board_->m_DownValue, crept) << "the landing pushes the stack back 12 units";
}

}  // namespace
