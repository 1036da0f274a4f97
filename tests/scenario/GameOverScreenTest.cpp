// The game-over panel as the shipped scene lays it out, driven through the
// router and the pointer the way the game flow and the player reach it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/GamePlayManager.h"
#include "data/GameDataManager.h"
#include "data/GameLevelManger.h"
#include "data/GameMode.h"
#include "data/StoredKeys.h"
#include "platform/Engine.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Text.h"
#include "support/GameDriver.h"
#include "ui/GameOverPanel.h"
#include "ui/GameUIManager.h"

namespace {

// Boots the whole game for each test and checks what the game-over panel shows and what its
// buttons do. A test writes coins, level or the win flag straight into the live data and board,
// opens the panel through the router, then reads texts and visibility by scene path. Taps go to
// the position where an object stands, so they pass through the pointer as a player's would. The
// raw pointers belong to the game just booted and are fetched anew for each test.
class GameOverScreenTest : public ::testing::Test {
 protected:
  // A failed ASSERT here makes GoogleTest skip the test body, so the tests use panel_ without a
  // null check.
  void SetUp() override {
    DriverOptions options;
    options.storedData = [](qv::PreferenceStore& prefs) { prefs.SetInt("userID", 1); };
    driver_ = std::make_unique<GameDriver>(options);
    ASSERT_TRUE(driver_->booted());
    driver_->Settle();
    ui_ = GameUIManager::Instance();
    data_ = GameDataManager::Instance();
    board_ = GamePlayManager::Instance();
    panel_ = ui_->m_GameOver.get();
    ASSERT_NE(panel_, nullptr) << "the scene places the game-over panel";
  }

  // Set the coins, mode, level and win flag before calling this, as the tests expect the opened
  // panel to show them. It closes the current panel first and lets a second pass, so one test can
  // call it repeatedly with new figures.
  void OpenGameOver() {
    ui_->CloseCurrentPanel(nullptr, 0);
    driver_->RunSeconds(1);
    ui_->OpenGameOverPanel(nullptr, 0);
    driver_->RunSeconds(1);
  }
  const std::string& Text(const char* path) { return driver_->Get<qv::Text>(path)->text; }
  // False also when a parent is hidden, so a closed panel hides its children here. The path must
  // exist in the scene, because the result of Find is used unchecked.
  bool Shown(const char* path) { return driver_->Find(path)->activeInHierarchy(); }

  static constexpr const char* kPanel = "Canvas/Panels/GameOver";
  static constexpr const char* kMoney = "Canvas/Panels/GameOver/Coins/Money";
  static constexpr const char* kEarned = "Canvas/Panels/GameOver/Card/Info/Earned/GetMoney";

  std::unique_ptr<GameDriver> driver_;
  GameUIManager* ui_ = nullptr;
  GameDataManager* data_ = nullptr;
  GamePlayManager* board_ = nullptr;
  GameOverPanel* panel_ = nullptr;
};

TEST_F(GameOverScreenTest, DoubledCoinsCountUpOnTheScreenAndATapShowsTheFinalFigures) {
  data_->m_Money = 1990;
  board_->GetMoney = 40;
  OpenGameOver();
  ASSERT_TRUE(Shown(kPanel));
  EXPECT_EQ(Text(kMoney), "1,990");
  EXPECT_EQ(Text(kEarned), "+40");

  // The doubled coins as the video's reward pays them.
  data_->m_Money += 40;
  // Data and board already hold the final sums, 1,990 + 40 = 2,030 and 40 + 40 = 80, before the
  // animation starts. Only the shown figures lag behind.
  board_->GetMoney += 40;
  ui_->ShowGameOverMoneyAnim(true, 40);
  // Few enough frames that the count has left its start but not reached its end.
  driver_->RunFrames(3);
  EXPECT_NE(Text(kMoney), "2,030") << "still counting";
  EXPECT_NE(Text(kMoney), "1,990");
  driver_->Tap({300, 200});
  // Read straight after the tap with no more time run, so the count cannot have reached the end by
  // itself.
  EXPECT_EQ(Text(kMoney), "2,030");
  EXPECT_EQ(Text(kEarned), "+80");
}

TEST_F(GameOverScreenTest, TheLastLevelWonOffersRestartAndNoNextLevel) {
  data_->m_GameMode = kLevelMode;
  data_->m_GameLevel = GameLevelManger::Instance()->LevelCount();
  // With a single level, level 1 below would be the last one too and the second half would prove
  // nothing.
  ASSERT_GT(data_->m_GameLevel, 1);
  board_->GameWin = true;
  OpenGameOver();
  EXPECT_TRUE(Shown("Canvas/Panels/GameOver/Actions/Restart"));
  EXPECT_FALSE(Shown("Canvas/Panels/GameOver/Actions/NextLevel"));
  EXPECT_TRUE(Shown("Canvas/Panels/GameOver/Card/Succeed"));
  EXPECT_FALSE(Shown("Canvas/Panels/GameOver/Card/Info/Score"));

  // The mode and the win stay as they were, so the level alone decides which of the two buttons
  // shows.
  data_->m_GameLevel = 1;
  OpenGameOver();
  EXPECT_FALSE(Shown("Canvas/Panels/GameOver/Actions/Restart"));
  EXPECT_TRUE(Shown("Canvas/Panels/GameOver/Actions/NextLevel"));
}

TEST_F(GameOverScreenTest, TheDoubleCoinsButtonPlaysTheVideoThatPaysTheGamesCoinsOnceMore) {
  data_->m_Money = 500;
  board_->GetMoney = 12;
  OpenGameOver();
  qv::GameObject* button = driver_->Find("Canvas/Panels/GameOver/Card/Info/DoubleMoney");
  ASSERT_TRUE(button->activeInHierarchy());
  driver_->Tap(button->worldPosition());
  EXPECT_FALSE(button->activeSelf());
  // Aims at the spot of the button that has just gone. A second payment would make 524 coins
  // instead of 512.
  driver_->Tap(button->worldPosition());
  driver_->RunSeconds(2);
  EXPECT_EQ(data_->m_Money, 512) << "the video pays the game's 12 coins once, however often the spot is tapped";
  EXPECT_EQ(board_->GetMoney, 24);
  EXPECT_EQ(driver_->prefs().GetInt("MONEY"), 512) << "stored at once";

  // The next game over that earned coins offers the video again.
  ui_->CloseCurrentPanel(nullptr, 0);
  driver_->RunSeconds(1);
  // The button pointer stays good across reopenings: the panel hides and shows the same object.
  board_->GetMoney = 3;
  OpenGameOver();
  EXPECT_TRUE(button->activeInHierarchy());
  board_->GetMoney = 0;
  OpenGameOver();
  EXPECT_FALSE(button->activeInHierarchy()) << "nothing to double";
}

TEST_F(GameOverScreenTest, TheGearUnfoldsTheSettingsUnderThePointer) {
  OpenGameOver();
  qv::GameObject* gear = driver_->Find("Canvas/Panels/GameOver/Settings/Gear");
  driver_->Tap(gear->worldPosition());
  driver_->RunSeconds(0.5);
  EXPECT_TRUE(panel_->m_SettingBtns->OpenSetting());
  EXPECT_TRUE(Shown("Canvas/Panels/GameOver/Settings/Sound"));
  EXPECT_TRUE(Shown("Canvas/Panels/GameOver/Settings/Shake"));
  driver_->Tap(gear->worldPosition());
  // Checked with no wait, unlike the unfolding: the state must change with the tap itself.
  EXPECT_FALSE(panel_->m_SettingBtns->OpenSetting());
}

TEST_F(GameOverScreenTest, TheMotionSwitchAboveTheSoundTurnsReducedMotionOnAndOffAndIsStoredAtOnce) {
  OpenGameOver();
  const std::string settings = "Canvas/Panels/GameOver/Settings/";
  qv::GameObject* gear = driver_->Find(settings + "Gear");
  driver_->Tap(gear->worldPosition());
  driver_->RunSeconds(0.5);
  ASSERT_TRUE(Shown((settings + "Motion").c_str()));
  EXPECT_FALSE(Shown((settings + "NoMotion").c_str()));
  // Sound and Motion share a parent, so their local heights can be compared directly.
  const float soundY = driver_->Find(settings + "Sound")->localPosition().y;
  EXPECT_GT(driver_->Find(settings + "Motion")->localPosition().y, soundY) << "its own slot, above the sound";

  driver_->Tap(driver_->Find(settings + "Motion")->worldPosition());
  EXPECT_TRUE(data_->ReduceMotion());
  // The fallback of -1 tells a value never stored from a stored 0, which matters for the same
  // check after switching back.
  EXPECT_EQ(driver_->engine().prefs().GetInt(StoredKeys::C_REDUCEMOTION, -1), 1);
  EXPECT_TRUE(Shown((settings + "NoMotion").c_str())) << "the other of the pair takes the slot";
  EXPECT_FALSE(Shown((settings + "Motion").c_str()));

  driver_->Tap(driver_->Find(settings + "NoMotion")->worldPosition());
  EXPECT_FALSE(data_->ReduceMotion());
  EXPECT_EQ(driver_->engine().prefs().GetInt(StoredKeys::C_REDUCEMOTION, -1), 0);
  EXPECT_TRUE(Shown((settings + "Motion").c_str()));
}

}  // namespace
