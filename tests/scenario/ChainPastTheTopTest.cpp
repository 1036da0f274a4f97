// A chain of three 8192s makes 32768 for the frames until the next merge
// pass turns it into the bonus brick; a quit in those frames must keep the
// board (the stored column takes values up to one doubling above the top).
#include <gtest/gtest.h>

#include "board/Brick.h"
#include "board/GamePlayManager.h"
#include "support/GameDriver.h"
#include "support/TestFiles.h"

namespace {

bool AMergePastTheTopStands() {
  for (const auto& [column, bricks] : GamePlayManager::Instance()->m_BricksDic) {
    for (const auto& brick : bricks) {
      if (brick && brick->m_Number > 16384) return true;
    }
  }
  return false;
}

TEST(ChainPastTheTopTest, AQuitWhileAMergePastTheTopStandsKeepsTheBoard) {
  const qv::test::TempFolder folder;
  DriverOptions first;
  first.dataDir = folder.path();
  first.startMode = 0;
  first.storedData = [](qv::PreferenceStore& prefs) {
    prefs.SetInt("COURSE", 1);
    prefs.SetInt("BRICKCOUNT", 2);
    prefs.SetString("1", "8192");
    prefs.SetString("3", "8192");
  };
  {
    GameDriver driver(first);
    ASSERT_TRUE(driver.booted());
    driver.Settle();
    driver.Play("next 8192\nshoot 2");
    for (int frame = 0; frame < 600 && !AMergePastTheTopStands(); ++frame) driver.RunFrames(1);
    ASSERT_TRUE(AMergePastTheTopStands()) << "the three 8192s never merged";
    driver.app().loop().Quit();
    EXPECT_EQ(driver.prefs().GetString("2"), "16384");
  }
  DriverOptions again;
  again.dataDir = folder.path();
  GameDriver driver(again);
  ASSERT_TRUE(driver.booted());
  driver.Settle();
  EXPECT_EQ(driver.ErrorLines(), std::vector<std::string>{});
  const auto& column = GamePlayManager::Instance()->m_BricksDic[2];
  ASSERT_EQ(column.size(), 1u) << "the stored board was dropped";
  EXPECT_EQ(column[0]->m_Number, 16384);
}

}  // namespace
