// The board is saved whenever it settles after a shot, so a crash (the game
// gone without its quit notification) loses at most the shot in flight: the
// next launch offers the board of the last settled shot in the pop-up.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "board/GamePlayManager.h"
#include "support/GameDriver.h"
#include "platform/storage/PreferenceStore.h"
#include "support/TestFiles.h"
#include "ui/GameUIManager.h"

namespace {

using Columns = std::map<int, std::vector<int>>;

struct CrashCase {
  const char* name;
  const char* beforeTheCrash;  // runner lines after the two settled shots
  bool lastShotKept;           // the third shot, 8 into column 3, is on the relaunched board
};

const CrashCase kCrashes[] = {
    {"a crash while the board waits", "next 8\nshoot 3\nsettle\nseconds 1", true},
    {"a crash with the shot in flight", "next 8\nshoot 3", false},
};

TEST(SettleSaveTest, ACrashLosesAtMostTheShotInFlight) {
  for (const CrashCase& c : kCrashes) {
    SCOPED_TRACE(c.name);
    qv::test::TempFolder install;
    DriverOptions options;
    options.dataDir = install.path();
    options.startMode = 0;
    options.storedData = [](qv::PreferenceStore& prefs) {  // 64 above an 8 in column 1, far from any milestone
      prefs.SetInt("COURSE", 1);
      prefs.SetInt("BRICKCOUNT", 2);
      prefs.SetString("1", "64:8");
    };
    Columns settled;
    int score = 0;
    {
      GameDriver driver(options);
      ASSERT_TRUE(driver.booted());
      // An 8 merges with the 8, a 4 lands in column 3 alone.
      ASSERT_EQ(driver.Play("settle\nnext 8\nshoot 1\nsettle\nnext 4\nshoot 3\nsettle"), "");
      settled = GamePlayManager::Instance()->Snapshot().columns;
      score = GamePlayManager::Instance()->m_Score;
      ASSERT_EQ(driver.Play(c.beforeTheCrash), "");
      if (c.lastShotKept) {
        settled = GamePlayManager::Instance()->Snapshot().columns;
        score = GamePlayManager::Instance()->m_Score;
      }
    }  // gone without the quit notification, as in a crash
    DriverOptions relaunch;
    relaunch.dataDir = install.path();
    GameDriver again(relaunch);
    ASSERT_TRUE(again.booted());
    again.Settle();
    EXPECT_TRUE(GameUIManager::Instance()->ISPopOpen());
    EXPECT_EQ(GamePlayManager::Instance()->Snapshot().columns, settled);
    EXPECT_EQ(GamePlayManager::Instance()->m_Score, score);
    EXPECT_EQ(settled.at(3).size(), c.lastShotKept ? 2u : 1u);
  }
}

}  // namespace
