// A game left for home stays left: the board's pending timed steps (the
// continue's clear, the stack's return) stop with it, nothing of it runs on
// behind the home screen, and the next launch offers no unfinished game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/GamePlayManager.h"
#include "data/GameDataManager.h"
#include "platform/storage/PreferenceStore.h"
#include "support/GameDriver.h"
#include "support/StoredGames.h"
#include "support/TestFiles.h"
#include "ui/GameUIManager.h"

namespace {

using State = GamePlayManager::GameState;

struct LeaveCase {
  const char* name;
  const char* afterRevive;  // how long after the coin revive the pause is pressed
  const char* beforeHome;   // and how long after that its home button
};

// The revive's panel slides out first (no pause is taken through it); its
// clear then waits 0.2 s, sinks the lower bricks and raises the stack.
const LeaveCase kLeaves[] = {
    {"while the clear waits", "seconds 0.4", "seconds 0.05"},
    {"as the lower bricks sink", "seconds 0.4", "seconds 0.2"},
    {"while the stack returns", "seconds 0.4", "seconds 0.35"},
};

TEST(LeftGameTest, AGameLeftDuringATimedStepStaysLeftAndIsNotOfferedAgain) {
  for (const LeaveCase& c : kLeaves) {
    SCOPED_TRACE(c.name);
    qv::test::TempFolder install;
    DriverOptions options;
    options.dataDir = install.path();
    options.startMode = 0;
    options.storedData = [](qv::PreferenceStore& prefs) { qv::test::StoreGameAboutToEnd(prefs, 100); };
    {
      GameDriver driver(options);
      ASSERT_TRUE(driver.booted());
      EXPECT_EQ(driver.Play(std::string("settle\nshoot 4\nsettle\nclick Canvas/Panels/Continue/Dialog/ReviveMoney\n") +
                            c.afterRevive + "\nclick Canvas/Board/HUD/PauseButton\n" + c.beforeHome +
                            "\nclick Canvas/Panels/Pause/Dialog/Home\nsettle\nseconds 1"),
                "");
      const GamePlayManager& board = *GamePlayManager::Instance();
      EXPECT_EQ(board.State(), State::None);
      const float crept = board.m_DownValue;
      driver.RunSeconds(3);
      EXPECT_EQ(board.State(), State::None) << "nothing of the left game resumes it";
      EXPECT_FALSE(board.AnyPendingStep());
      EXPECT_EQ(board.m_DownValue, crept) << "the stack of the left game stands still";
      EXPECT_TRUE(GameUIManager::Instance()->IsHomeState());
      EXPECT_EQ(driver.prefs().GetInt("MONEY", -1), 50) << "the revive was paid once";
      driver.Play("quit");
    }
    DriverOptions relaunch;
    relaunch.dataDir = install.path();
    GameDriver again(relaunch);
    ASSERT_TRUE(again.booted());
    again.Settle();
    EXPECT_EQ(again.prefs().GetInt("BRICKCOUNT", -1), 0);
    EXPECT_FALSE(GameUIManager::Instance()->ISPopOpen()) << "the left game is not offered again";
    EXPECT_TRUE(GameUIManager::Instance()->IsHomeState());
  }
}

TEST(LeftGameTest, ARatingSurvivesTheAppBeingKilledBeforeTheNextSave) {
  qv::test::TempFolder install;
  DriverOptions options;
  options.dataDir = install.path();
  options.startMode = 0;
  options.storedData = [](qv::PreferenceStore& prefs) {
    qv::test::StoreGameAboutToEnd(prefs);
    prefs.SetInt("GRADETIMERNEW", 4);  // this game over is the fifth: the prompt opens
  };
  {
    GameDriver driver(options);
    ASSERT_TRUE(driver.booted());
    ASSERT_EQ(driver.Play("settle\nshoot 4\nsettle\nclick Canvas/Panels/Continue/Dialog/NoThanks\nsettle\n"
                          "seconds 1\nclick Canvas/Panels/Grade/Dialog/Stars/Star3\nsettle"),
              "");
    ASSERT_TRUE(GameDataManager::Instance()->m_Grade);
    // Killed: the run ends without the quit notification, so no save follows.
  }
  DriverOptions relaunch;
  relaunch.dataDir = install.path();
  GameDriver again(relaunch);
  ASSERT_TRUE(again.booted());
  EXPECT_EQ(again.prefs().GetInt("GRADE", -1), 1);
  EXPECT_TRUE(GameDataManager::Instance()->m_Grade) << "the rating prompt never returns";
}

}  // namespace
