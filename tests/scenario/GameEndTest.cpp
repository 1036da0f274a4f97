// How a game ends on the real board: the stack reaching the game-over line or
// the level clock running out, the continue offer and the continue, the
// level won, the bonus clear and the milestones.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "audio/EffectManager.h"
#include "board/Brick.h"
#include "board/GamePlayManager.h"
#include "data/GameDataManager.h"
#include "data/GameLevelManger.h"
#include "data/GameMode.h"
#include "flow/GameManager.h"
#include "platform/Engine.h"
#include "platform/scene/Scene.h"
#include "scenario/BoardGameFixture.h"
#include "ui/AchievementPanel.h"
#include "ui/ContinuePanel.h"
#include "ui/GameUIManager.h"

namespace qv::test {
namespace {

using Columns = std::map<int, std::string>;

// Seven different values down one column: no merge, and past the line
// from the top of the board.
constexpr const char* kSevenRows = "2:4:8:16:32:64:128";
constexpr const char* kSixRows = "2:4:8:16:32:64";

class GameEndTest : public BoardGameFixture {
 protected:
  void BootWith(const Columns& columns, int mode = kClassicMode) {
    Boot(
        [columns](PreferenceStore& prefs) {
          prefs.SetInt("BRICKCOUNT", static_cast<int>(columns.size()));
          for (const auto& [column, values] : columns) prefs.SetString(std::to_string(column), values);
        },
        true, mode);
    ui_ = GameUIManager::Instance();
  }

  // The stack stands this far down, as if it had crept there.
  void StackAt(float y) {
    board_->m_ContentRoot->SetLocalPosition({0, y});
    board_->m_DownValue = -y;
  }

  // One frame of aiming as the stack stands.
  void HandleOneFrame() {
    board_->GameStateToHandle();
    driver_->RunFrames(1);
  }

  void EmptyTheBoard() {
    for (auto& [column, bricks] : board_->m_BricksDic) {
      for (auto& brick : bricks) driver_->scene().Destroy(brick->gameObject());
      bricks.clear();
    }
  }

  // The continue as a completed video or a paid revive grants it: the offer
  // closes, then the board clears its lower bricks.
  void GrantContinue() {
    GameManager::Instance()->ContinueGame();
    driver_->RunSeconds(1.5);  // the offer's exit, the wait, the sinking and the rise
    driver_->Settle();
  }

  bool Open(const GameShow* panel) const { return panel && panel->UIState; }
  bool DangerShown() const { return board_->m_NoticeDanger->activeSelf(); }
  int Bricks() {
    int count = 0;
    for (int c = 0; c < 5; ++c) count += static_cast<int>(Column(c).size());
    return count;
  }

  GameUIManager* ui_ = nullptr;
};

TEST_F(GameEndTest, TheBottomOfTheTallestColumnDecidesTheWarningAndTheOffer) {
  struct Case {
    const char* name;
    const char* column;
    float stackY;
    bool over;
  };
  const Case cases[] = {
      {"six rows at -60 end at -768: the warning, play goes on", kSixRows, -60, false},
      {"a seventh row crosses the line", kSevenRows, -60, true},
      {"six units further down reach the line", kSixRows, -66, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootWith({{2, c.column}});
    StackAt(c.stackY);
    HandleOneFrame();
    EXPECT_TRUE(DangerShown());
    EXPECT_EQ(board_->State(), c.over ? State::ContinueWait : State::Handle);
    EXPECT_EQ(Open(ui_->m_Continue.get()), c.over) << "the continue is offered once per game";
  }
}

TEST_F(GameEndTest, TheLevelClockRunningOutEndsTheGameOnAnEmptyBoard) {
  struct Case {
    float secondsLeft;
    bool over;
  };
  // A step is 1/60 s.
  for (const Case c : {Case{0.01f, true}, Case{0.02f, false}}) {
    SCOPED_TRACE(c.secondsLeft);
    BootWith({});
    StartLevel(1);
    EmptyTheBoard();
    board_->m_gameTime = c.secondsLeft;
    HandleOneFrame();
    EXPECT_NEAR(board_->m_gameTime, c.secondsLeft - 1.0f / 60, 1e-5f);
    EXPECT_EQ(board_->State(), c.over ? State::ContinueWait : State::Handle);
    EXPECT_FALSE(DangerShown());
  }
}

TEST_F(GameEndTest, AGameOverIsDecidedOnceWhateverTheFramesBeforeItsCapture) {
  BootWith({{2, kSevenRows}});
  board_->m_ContinueGame = true;  // the continue is used: this game over ends the game
  board_->GameStateToHandle();
  const size_t routinesBefore = driver_->engine().routines.Count();
  for (int call = 0; call < 3; ++call) EXPECT_TRUE(board_->CheckGameOver());
  EXPECT_EQ(driver_->engine().routines.Count(), routinesBefore + 1) << "one capture";
  EXPECT_TRUE(board_->GameOverPending());
  driver_->RunFrames(1);  // the board's own test runs once more, then the capture ends
  EXPECT_FALSE(board_->GameOverPending());
  EXPECT_EQ(board_->State(), State::GameOver);
  driver_->RunSeconds(1);
  EXPECT_EQ(driver_->CountLines("Process_1:EveryGameTime:"), 1) << "one game over";
  EXPECT_TRUE(Open(ui_->m_GameOver.get()));
}

TEST_F(GameEndTest, AContinueKeepsTheTopThreeOfEachColumnAndGivesTheClockAMinute) {
  BootWith({{0, "2:4:8:16:32:64:128:256"}, {1, "4:8"}, {3, "8:16:32:64"}});
  StackAt(-40);
  HandleOneFrame();
  ASSERT_EQ(board_->State(), State::ContinueWait);
  const float clock = board_->m_gameTime;
  GrantContinue();
  EXPECT_EQ(Column(0), (std::vector<int>{2, 4, 8}));
  EXPECT_EQ(Column(1), (std::vector<int>{4, 8}));
  EXPECT_EQ(Column(3), (std::vector<int>{8, 16, 32}));
  EXPECT_FLOAT_EQ(board_->m_gameTime, clock + 60);
  EXPECT_TRUE(board_->m_ContinueGame) << "a continue without a paid revive uses up the continue";
  EXPECT_FALSE(DangerShown());
  EXPECT_EQ(board_->State(), State::Handle) << "play resumes through the merge check";
  EXPECT_GT(board_->m_ContentRoot->localPosition().y, -10) << "the stack went back up";
}

TEST_F(GameEndTest, ASecondGameOverAfterAContinueEndsTheGameAfterARevivePaidWithCoinsItOffersAgain) {
  struct Case {
    const char* name;
    int mode;
    int reviveTimes;  // 1: the revive was paid with coins
    State second;
  };
  const Case cases[] = {
      {"classic, after the video continue: the end of the game", kClassicMode, 0, State::GameOver},
      {"levels, after the video continue: the lost banner", kLevelMode, 0, State::GameOver},
      {"after a coin revive: the offer again", kClassicMode, 1, State::ContinueWait},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootWith({{2, kSevenRows}});
    if (c.mode == kLevelMode) {
      StartLevel(1);
      EmptyTheBoard();
      board_->m_gameTime = 0;  // runs out at the next frame
    }
    HandleOneFrame();
    ASSERT_EQ(board_->State(), State::ContinueWait);
    driver_->Settle();
    ContinuePanel::m_ReviveTimes = c.reviveTimes;
    GrantContinue();
    ASSERT_EQ(board_->State(), State::Handle);
    if (c.mode == kLevelMode) board_->m_gameTime = 0;
    StackAt(-800);
    HandleOneFrame();
    EXPECT_EQ(board_->State(), c.second);
    driver_->RunFrames(1);
    EXPECT_EQ(Open(ui_->m_Continue.get()), c.second == State::ContinueWait);
    EXPECT_EQ(Open(ui_->m_WinLosePanel.get()), c.mode == kLevelMode);
    driver_->RunSeconds(3);  // a lost level's banner stays a second, then closes
    EXPECT_EQ(Open(ui_->m_GameOver.get()), c.second == State::GameOver);
    EXPECT_FALSE(Open(ui_->m_WinLosePanel.get()));
  }
}

TEST_F(GameEndTest, AWonLevelPaysItsRewardShowsTheBannerThenTheGameOverPanel) {
  BootWith({});
  StartLevel(1);
  GameDataManager& data = *GameDataManager::Instance();
  GameLevelManger& levels = *GameLevelManger::Instance();
  data.m_LevelUnlock = 1;
  const int money = data.m_Money;
  // Level 1's board holds a 16: the mission is met at the first check.
  levels.m_CurMission = Missiontype::Existnum;
  levels.m_MissionData = {{16, 1}};
  HandleOneFrame();
  EXPECT_TRUE(board_->GameWin);
  EXPECT_EQ(board_->State(), State::GameOver);
  EXPECT_EQ(data.m_Money, money + levels.m_CurReward);
  EXPECT_EQ(data.m_LevelUnlock, 2);
  EXPECT_EQ(driver_->CountLines("Process_1:SuccessGame:1"), 1);
  driver_->RunSeconds(1);
  EXPECT_TRUE(Open(ui_->m_WinLosePanel.get()));
  EXPECT_FALSE(Open(ui_->m_GameOver.get())) << "the banner is seen first";
  driver_->RunSeconds(EffectManager::kFireworksSeconds + 1);
  EXPECT_FALSE(Open(ui_->m_WinLosePanel.get()));
  EXPECT_TRUE(Open(ui_->m_GameOver.get()));
  EXPECT_EQ(driver_->CountLines("Process_1:SuccessGame:1"), 1) << "won once";
}

TEST_F(GameEndTest, ABonusClearLeavesOnlyTheBonusBrickAtTheTop) {
  // Twelve numbered bricks that never merge and an 8192 meeting its twin.
  BootWith({{0, "2:4:8:16"}, {1, "32:64:128:256"}, {2, "8192"}, {3, "2:4:8:16"}});
  const int score = board_->m_Score;
  driver_->Play("next 8192\nshoot 2");
  driver_->RunSeconds(4);
  driver_->Settle();
  for (int c : {0, 1, 3, 4}) EXPECT_EQ(Column(c), std::vector<int>{}) << "column " << c;
  EXPECT_EQ(Column(2), std::vector<int>{-1});
  EXPECT_EQ(board_->m_BricksDic[2][0]->gameObject().localPosition(), Brick::SlotOf(2, 0));
  EXPECT_EQ(board_->m_Score, score + 20000);
  EXPECT_EQ(board_->State(), State::Handle);
}

// The bonus clear and the continue as their callers start them.
struct ClearCase {
  const char* name;
  void (*start)(GamePlayManager&);
  size_t keptInColumn0;  // of the five numbered bricks there
};
const ClearCase kClears[] = {
    {"the bonus clear", [](GamePlayManager& board) { board.ToBouns(); }, 0},
    {"the continue", [](GamePlayManager& board) { board.ContinueGame(true); }, 3},
};

TEST_F(GameEndTest, AClearEndingUnderAnOpenPanelLeavesTheBoardPausedForThatPanelsFlow) {
  for (const ClearCase& c : kClears) {
    SCOPED_TRACE(c.name);
    BootWith({{0, "2:4:8:16:32"}, {3, "4:8"}});
    board_->HideHitTextTweener();  // a game past its first shot
    board_->GamePause();
    c.start(*board_);
    ui_->OpenHomePanel(nullptr, 0);  // as the pause button would open its panel
    driver_->RunSeconds(2);
    EXPECT_EQ(Column(0).size(), c.keptInColumn0) << "the clear ran to its end";
    EXPECT_EQ(board_->State(), State::Pause) << "nothing plays under the panel";
    ui_->CloseCurrentPanel(nullptr, 0);
    driver_->RunSeconds(1);
    board_->GamePlay();  // the pause flow's resume
    EXPECT_EQ(board_->State(), State::Tween);
    driver_->Settle();
    EXPECT_EQ(board_->State(), State::Handle);
  }
}

TEST_F(GameEndTest, ARebuildStopsAClearInFlightSoTheNewBoardKeepsItsBricks) {
  for (const ClearCase& c : kClears) {
    SCOPED_TRACE(c.name);
    BootWith({{0, "2:4:8:16:32"}, {3, "4:8"}});
    const int bricks = Bricks();
    board_->GamePause();
    c.start(*board_);
    driver_->RunFrames(3);
    board_->RefreshInitInfo();  // a restart: the same stored board comes back
    driver_->RunSeconds(3);
    EXPECT_EQ(Bricks(), bricks);
    EXPECT_EQ(Column(0).size(), 5u);
    EXPECT_EQ(board_->State(), State::None) << "no late step takes the new board back into play";
  }
}

TEST_F(GameEndTest, AMergeMakingTheFirst2048CountsItAndOpensTheMilestone) {
  BootWith({{2, "1024"}});
  GameDataManager& data = *GameDataManager::Instance();
  driver_->Play("next 1024\nshoot 2");
  driver_->RunSeconds(3);
  EXPECT_EQ(Column(2), std::vector<int>{2048});
  EXPECT_EQ(data.m_process2048, 1);
  EXPECT_EQ(driver_->CountLines("Process_1:2048:"), 1);
  EXPECT_EQ(data.m_isOpenAchieve, 1);
  EXPECT_EQ(board_->State(), State::Pause);
  ASSERT_TRUE(Open(ui_->m_Achievement.get()));
  EXPECT_EQ(ui_->m_Achievement->m_textTip->text, "You have achieved 2048");
  EXPECT_EQ(driver_->CountLines("Ads_03:Middle(all)"), 1);
}

TEST_F(GameEndTest, EachMilestoneOpensOnceAGameAndNeverInLevels) {
  struct Case {
    const char* name;
    int mode;
    std::vector<int> largest;  // the largest value at the end of successive passes
    std::vector<bool> opens;
  };
  const Case cases[] = {
      {"2048, 4096 and 8192 once each", kClassicMode, {2048, 2048, 4096, 4096, 8192, 8192, 8192},
       {true, false, true, false, true, false, false}},
      {"a first 4096 rules out the 2048", kClassicMode, {4096, 2048, 8192}, {true, false, true}},
      {"levels have none", kLevelMode, {2048, 4096, 8192}, {false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootWith({});
    if (c.mode == kLevelMode) StartLevel(1);
    board_->m_gameTime = 100;  // the level clock never runs out here
    for (size_t i = 0; i < c.largest.size(); ++i) {
      SCOPED_TRACE(c.largest[i]);
      board_->GameStateToHandle();
      board_->openAchievement(c.largest[i]);
      driver_->RunSeconds(0.5);
      EXPECT_EQ(Open(ui_->m_Achievement.get()), c.opens[i]);
      EXPECT_EQ(board_->State(), c.opens[i] ? State::Pause : State::Handle);
      ui_->CloseCurrentPanel(nullptr, 0);
      driver_->RunSeconds(0.5);
    }
  }
}

TEST_F(GameEndTest, TheLargeValuesMadeByMergesAreCountedEachByItsOwnCounter) {
  BootWith({});
  GameDataManager& data = *GameDataManager::Instance();
  for (const int value : {1024, 2048, 4096, 4096, 8192, 16384}) board_->gaProcessBigNumCount(value);
  EXPECT_EQ(data.m_process2048, 1);
  EXPECT_EQ(data.m_process4096, 2);
  EXPECT_EQ(data.m_process8192, 1);
  EXPECT_EQ(driver_->CountLines("Process_1:4096:"), 2);
  EXPECT_FALSE(driver_->HasError("gaProcessBigNumCount"));
  board_->gaProcessBigNumCount(3000);
  EXPECT_TRUE(driver_->HasError("GamePlayManager.gaProcessBigNumCount error"));
}

}  // namespace
}  // namespace qv::test
