// The milestone panel of the game's scene: a merge makes a 2048 and the
// panel shows it; its button takes the game back to the next shot.
#include <gtest/gtest.h>

#include "board/GamePlayManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/GameDriver.h"
#include "ui/GameUIManager.h"

namespace {

using State = GamePlayManager::GameState;

// Follows one milestone from merge to next shot, checking the panel's objects and the board's
// state in the same process.
TEST(MilestonePanelTest, ItShowsTheValueMadeAndItsButtonResumesTheGame) {
  DriverOptions options;
  options.startMode = 0;
  options.storedData = [](qv::PreferenceStore& prefs) {
    prefs.SetInt("COURSE", 1);
    // One 1024 waits in column 2, so a single shot of 1024 there makes the 2048.
    prefs.SetInt("BRICKCOUNT", 1);
    prefs.SetString("2", "1024");
  };
  GameDriver driver(options);
  ASSERT_TRUE(driver.booted());
  ASSERT_EQ(driver.Play("settle\nnext 1024\nshoot 2\nsettle"), "");
  GameUIManager& ui = *GameUIManager::Instance();
  GamePlayManager& board = *GamePlayManager::Instance();
  ASSERT_TRUE(ui.m_Achievement->UIState) << "the merge made a 2048";
  EXPECT_EQ(board.State(), State::Pause);
  EXPECT_EQ(driver.Get<qv::Text>("Canvas/Panels/Achievement/Dialog/Tip")->text, "You have achieved 2048");
  const qv::Image* brick = driver.Get<qv::Image>("Canvas/Panels/Achievement/Dialog/Brick");
  ASSERT_NE(brick->sprite, nullptr);
  // The picture's path ends in the value made, under the folder of the Wooden skin, in use here
  // with no skin stored.
  EXPECT_EQ(brick->sprite->path, "UI/Wooden/2048");

  EXPECT_EQ(driver.Play("click Canvas/Panels/Achievement/Dialog/Continue\nsettle"), "");
  EXPECT_FALSE(ui.m_Achievement->UIState);
  EXPECT_FALSE(ui.UIState()) << "nothing covers the board";
  EXPECT_EQ(board.State(), State::StartWait) << "waiting for the next shot";
  EXPECT_EQ(driver.Play("next 4\nshoot 0\nsettle"), "");
  // Column 0 was empty, so a size of 1 proves that the 4 landed and that the board took input
  // again.
  EXPECT_EQ(board.m_BricksDic[0].size(), 1u) << "and the next shot plays";
}

}  // namespace
