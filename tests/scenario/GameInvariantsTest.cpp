// The rules the monkey and --check hold the game to, each caught when the
// game breaks it: a fault is done to a game in play (coins changed behind
// the log's back, a level past the unlocked one, a brick of 3, ...) and the
// rule named must be the one reported. Its control: the same game played
// on, or changed the way the game itself changes it, breaks nothing.
#include "app/GameInvariants.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "board/Brick.h"
#include "board/GamePlayManager.h"
#include "core/DebugManager.h"
#include "data/GameDataManager.h"
#include "platform/storage/PreferenceStore.h"
#include "support/GameDriver.h"
#include "ui/GameShow.h"
#include "ui/GameUIManager.h"

namespace {

// Breaks a running game in one way per test and checks that the rules report just that. Each row
// of a table pairs a change to the live game with the report it must cause, and the parameterised
// test boots a fresh game on the same stored data for each row. It plays a few seconds, applies
// the change once, then plays on, asking the rules after each frame until one reports. A row with
// an empty report is a control.
struct Fault {
  const char* name;
  std::function<void(GameDriver&)> apply;
  std::string rule;  // the start of the report; empty: nothing breaks
};

// Looked up at each call, since the table is built when the tests are registered, before the
// driver of a row has booted its game.
GameDataManager& Data() { return *GameDataManager::Instance(); }
GamePlayManager& Board() { return *GamePlayManager::Instance(); }

// The figures in the reports follow from the game the test stores: 100 coins, 3 levels unlocked
// and a score of 24. Change one there and these texts change too: the first level row sets 3 + 1
// and so expects level 4 with 3 unlocked.
std::vector<Fault> Faults() {
  return {
      {"coins added behind the log's back", [](GameDriver&) { Data().m_Money += 10; },
       "coins changed without a logged reason: 100 to 110, the log accounting for 0"},
      {"coins earned with their reason", [](GameDriver&) { Data().AddMoney(10, "a test"); }, ""},
      {"coins spent with their reason", [](GameDriver&) { Data().SpendMoney(30, "a test"); }, ""},
      {"a logged change that is not the change",
       [](GameDriver&) {
         Data().AddMoney(10, "a test");
         Data().m_Money += 10;
       },
       "coins changed without a logged reason: 100 to 120, the log accounting for 10"},
      {"coins below zero", [](GameDriver&) { Data().m_Money = -1; }, "coins below zero: -1"},
      {"a level past the unlocked one", [](GameDriver&) { Data().m_GameLevel = Data().m_LevelUnlock + 1; },
       "a level skipped: level 4 with 3 unlocked"},
      {"a level past the unlocked one in the store", [](GameDriver& d) { d.prefs().SetInt("GAMELEVEL", 9); },
       "a level skipped in the store: level 9 with 3 unlocked"},
      {"two levels unlocked at once", [](GameDriver&) { Data().m_LevelUnlock += 2; },
       "a level skipped: the unlocked levels went from 3 to 5 at once"},
      {"the next level unlocked", [](GameDriver&) { Data().UnlockNextLevel(); }, ""},
      {"two panels of one kind open",
       [](GameDriver& d) {
         for (const char* name : {"First", "Second"}) d.scene().CreateObject(name).AddComponent<GameShow>()->UIState = true;
       },
       "two panels of one kind open: First and Second"},
      {"two screens open at once",
       [](GameDriver& d) {
         d.Play("click Canvas/Board/HUD/PauseButton\nsettle");
         GameUIManager::Instance()->OpenHomePanel(nullptr, 0);
       },
       "two screens open: Home and Pause"},
      {"a sixth column", [](GameDriver&) { Board().m_BricksDic[5]; }, "the board has a column 5"},
      {"a brick of 3", [](GameDriver&) { Board().m_BricksDic[1].front()->m_Number = 3; }, "a brick of 3 in column 1"},
      {"a brick past 8192", [](GameDriver&) { Board().m_BricksDic[1].front()->m_Number = 16384; },
       "a brick of 16384 in column 1"},
      {"the bonus brick", [](GameDriver&) { Board().m_BricksDic[1].front()->m_Number = -1; }, ""},
      {"a merge past the top before the pass that makes it the bonus brick",
       [](GameDriver&) {
         // The same 16384 breaks a rule in an earlier row; here the Tween state excuses it. Both
         // lines run between two frames, so no check sees the number without the state.
         Board().m_BricksDic[1].front()->m_Number = 16384;
         Board().ChangeState(GamePlayManager::GameState::Tween);
       },
       ""},
      {"the score falling", [](GameDriver&) { Board().m_Score -= 1; }, "the score fell within a game: 24 to 23"},
      {"a new game's score from nothing", [](GameDriver& d) { d.Play("call GameManager.GameRestart()"); }, ""},
      {"an error line", [](GameDriver&) { DebugManager::Instance()->LogError("GamePlayManager.test a fault"); },
       "an error line: GamePlayManager.test a fault"},
      {"the hard mode's own error line", [](GameDriver&) { DebugManager::Instance()->LogError("暂时不要困难模式,error"); },
       ""},
      {"a pause with no panel to leave it by", [](GameDriver&) { Board().GamePause(); },
       "the game stuck for 10 s: panels open [] and no button of theirs in reach, the board Pause"},
      {"a panel with no button a tap reaches",
       [](GameDriver& d) {
         d.Play("click Canvas/Board/HUD/PauseButton\nsettle");
         // Only the ways out are hidden. The panel itself stays open, so the report still lists
         // Pause.
         for (const char* button : {"Continue", "Restart", "Home"}) {
           d.Find(std::string("Canvas/Panels/Pause/Dialog/") + button)->SetActive(false);
         }
         d.Find("Canvas/Panels/Pause/Buttons")->SetActive(false);
       },
       "the game stuck for 10 s: panels open [Pause] and no button of theirs in reach, the board Pause"},
      {"the pause panel, as it is", [](GameDriver& d) { d.Play("click Canvas/Board/HUD/PauseButton\nsettle"); }, ""},
  };
}

class GameInvariantsTest : public ::testing::TestWithParam<Fault> {};

TEST_P(GameInvariantsTest, AFaultBreaksItsRuleAndOnlyItsRule) {
  DriverOptions options;
  options.startMode = 0;
  options.storedData = [](qv::PreferenceStore& prefs) {
    prefs.SetInt("COURSE", 1);
    prefs.SetInt("MONEY", 100);
    prefs.SetInt("C_HARDUNLOCK", 3);
    prefs.SetInt("GAMELEVEL", 2);
    prefs.SetInt("SCORE", 24);
    prefs.SetInt("BRICKCOUNT", 2);
    // The rows that edit a brick take the front one of column 1, so this column must not be empty.
    prefs.SetString("1", "8:2");
  };
  GameDriver driver(options);
  ASSERT_TRUE(driver.booted());
  // Made once, before the checked frames, and kept to the end: rules such as the falling score
  // compare a check with what an earlier one saw.
  GameInvariants rules(driver.app());
  // Returns the first report, or an empty string when the time passes with nothing broken. At 60
  // frames a second, play(3) makes up to 180 checks.
  const auto play = [&](double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      driver.RunFrames(1);
      if (std::string broken = rules.Check(); !broken.empty()) return broken;
    }
    return std::string();
  };
  ASSERT_EQ(play(3), "") << "loading and the start of the game";
  GetParam().apply(driver);
  // Long enough for the game to seem stuck, and the stored board to play on
  // under a shot.
  std::string broken = play(GameInvariants::kStuckSeconds + 2);
  // Only a control that is still whole gets the shot. A fault row that reported nothing skips it
  // and fails at the comparison below.
  if (broken.empty() && GetParam().rule.empty()) {
    driver.Play("shoot 2");
    broken = play(2);
  }
  // The text must match in full, figures included.
  EXPECT_EQ(broken, GetParam().rule);
}

INSTANTIATE_TEST_SUITE_P(Faults, GameInvariantsTest, ::testing::ValuesIn(Faults()),
                         [](const ::testing::TestParamInfo<Fault>& row) {
                           // GoogleTest wants letters, digits and underscores here, and a
                           // different name for each row. "a brick of 3" becomes a_brick_of_3, so
                           // two names differing only in punctuation would clash.
                           std::string name;
                           for (const char c : std::string(row.param.name)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

}  // namespace
