// The unfinished-game pop-up of the game's scene: the stored game's score
// and its three buttons pressed through the pointer.
#include <gtest/gtest.h>

#include <string>

#include "board/GamePlayManager.h"
#include "platform/ui/Text.h"
#include "support/GameDriver.h"
#include "ui/GameUIManager.h"

namespace {

using State = GamePlayManager::GameState;

// The keys "0" and "3" are column numbers and their values list the bricks, so 2:16 and 64 make up
// the three that BRICKCOUNT states. Change the columns and the count together.
void StoreBoard(qv::PreferenceStore& prefs) {
  prefs.SetInt("COURSE", 1);
  prefs.SetInt("BRICKCOUNT", 3);
  prefs.SetString("0", "2:16");
  prefs.SetString("3", "64");
  prefs.SetInt("SCORE", 120);
  prefs.SetInt("userID", 1);
}

struct ButtonCase {
  const char* name;
  const char* button;  // under the pop-up's dialog
  State state;
  bool homeOpen;
  int score;  // the board's, after the choice
};

// In these rows just the new game clears the score. Home leaves 120 on the board, so that row is
// told apart by its state and the open home screen.
const ButtonCase kButtonCases[] = {
    {"continue the stored game", "Continue", State::StartWait, false, 120},
    {"a new game instead", "NewGame", State::StartWait, false, 0},
    {"home, giving the stored game up", "Home", State::None, true, 120},
};

TEST(PopUpTest, ItShowsTheStoredScoreAndEachButtonHandsTheChoiceToTheGameFlow) {
  for (const ButtonCase& row : kButtonCases) {
    SCOPED_TRACE(row.name);
    DriverOptions options;
    options.storedData = StoreBoard;
    // A press closes the pop-up, so each row needs a driver of its own, built after the options
    // carry the stored board.
    GameDriver driver(options);
    ASSERT_TRUE(driver.booted());
    driver.Settle();
    GameUIManager& ui = *GameUIManager::Instance();
    ASSERT_TRUE(ui.m_Pop && ui.m_Pop->UIState);
    EXPECT_EQ(driver.Get<qv::Text>("Canvas/Panels/Pop/Dialog/Score")->text, "120");

    EXPECT_EQ(driver.Play(std::string("click Canvas/Panels/Pop/Dialog/") + row.button + "\nsettle"), "");
    GamePlayManager& board = *GamePlayManager::Instance();
    EXPECT_FALSE(ui.m_Pop->UIState);
    EXPECT_EQ(board.State(), row.state);
    EXPECT_EQ(ui.IsHomeState(), row.homeOpen);
    EXPECT_EQ(board.m_Score, row.score);
  }
}

}  // namespace
