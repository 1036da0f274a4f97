// A tap at the wrong moment costs nothing: a button tapped again in the next
// frames, or a second button of the same panel tapped while the panel slides
// out, leaves the game exactly as the first tap alone does: the same state,
// coins, level and board, the same log and analytics lines, the same stored
// keys.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "scenario/FastTaps.h"

namespace {

using namespace fast_taps;

// Every prefix ends in a slash, so a row only appends the button's name, as in kPause + "Home".
// The game-over card has no Dialog level, which is why its buttons are reached as
// "Actions/Restart" and "Home".
constexpr const char* kContinue = "Canvas/Panels/Continue/Dialog/";
constexpr const char* kPause = "Canvas/Panels/Pause/Dialog/";
constexpr const char* kPop = "Canvas/Panels/Pop/Dialog/";
constexpr const char* kGameOver = "Canvas/Panels/GameOver/";

// Each step carries its own line end, so steps join with a plain + and the shared run can append
// its closing steps after the last one.
std::string Click(const std::string& path) { return "click " + path + "\n"; }
std::string Twice(const std::string& path) { return Click(path) + Click(path); }
// Two frames take the place of the second click, just as the last two rows set 22 frames against
// 20 and a click.
std::string OnceThenWait(const std::string& path) { return Click(path) + "frames 2\n"; }

// Must stay above kToGameOver, which copies it while the file's globals are built in order of
// declaration.
const std::string kShotEndsIt = "settle\nshoot 4\nsettle\n";
const std::string kToGameOver = kShotEndsIt + Click(std::string(kContinue) + "NoThanks") + "settle\nseconds 1\n";
constexpr const char* kHudPause = "Canvas/Board/HUD/PauseButton";
const std::string kToPause = "settle\n" + Click(kHudPause) + "settle\n";
// There is no settle after the pause click: Home is tapped 8 frames later, while the panel is
// still coming in.
const std::string kHomeDuringThePausesEntrance = Click(kHudPause) + "frames 8\n" + Click(std::string(kPause) + "Home");

// Both runs of a row share store, startMode and reach, and differ only in once and fast. The name
// becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct Row {
  std::string name;
  Store store;
  std::optional<int> startMode;
  std::string reach, once, fast;
};

// In each row, once is what the first tap alone does. Where two different buttons are tapped, the
// first one's result must stand: ContinueNoThanksThenRevive stores 100 coins, so a revive that got
// through could show in the coins as well as in the state.
std::vector<Row> Rows() {
  const std::string revive = std::string(kContinue) + "ReviveMoney";
  const std::string noThanks = std::string(kContinue) + "NoThanks";
  return {
      {"ContinueReviveTwice", EndingGameWithCoins, 0, kShotEndsIt, OnceThenWait(revive), Twice(revive)},
      {"ContinueNoThanksTwice", EndingGameWithoutCoins, 0, kShotEndsIt, OnceThenWait(noThanks), Twice(noThanks)},
      {"ContinueNoThanksThenRevive", EndingGameWithCoins, 0, kShotEndsIt, OnceThenWait(noThanks),
       Click(noThanks) + Click(revive)},
      {"PauseContinueTwice", SmallBoard, 0, kToPause, OnceThenWait(std::string(kPause) + "Continue"),
       Twice(std::string(kPause) + "Continue")},
      {"PauseHomeTwice", SmallBoard, 0, kToPause, OnceThenWait(std::string(kPause) + "Home"),
       Twice(std::string(kPause) + "Home")},
      {"PauseRestartTwice", SmallBoard, 0, kToPause, OnceThenWait(std::string(kPause) + "Restart"),
       Twice(std::string(kPause) + "Restart")},
      {"PauseHomeThenRestart", SmallBoard, 0, kToPause, OnceThenWait(std::string(kPause) + "Home"),
       Click(std::string(kPause) + "Home") + Click(std::string(kPause) + "Restart")},
      {"PopContinueTwice", SmallBoard, std::nullopt, "settle\n", OnceThenWait(std::string(kPop) + "Continue"),
       Twice(std::string(kPop) + "Continue")},
      {"PopNewGameTwice", SmallBoard, std::nullopt, "settle\n", OnceThenWait(std::string(kPop) + "NewGame"),
       Twice(std::string(kPop) + "NewGame")},
      {"PopHomeThenNewGame", SmallBoard, std::nullopt, "settle\n", OnceThenWait(std::string(kPop) + "Home"),
       Click(std::string(kPop) + "Home") + Click(std::string(kPop) + "NewGame")},
      {"GameOverRestartTwice", EndingGameWithoutCoins, 0, kToGameOver,
       OnceThenWait(std::string(kGameOver) + "Actions/Restart"), Twice(std::string(kGameOver) + "Actions/Restart")},
      {"GameOverHomeTwice", EndingGameWithoutCoins, 0, kToGameOver, OnceThenWait(std::string(kGameOver) + "Home"),
       Twice(std::string(kGameOver) + "Home")},
      {"HomePlayTwice", FreshPlayer, std::nullopt, "settle\n", OnceThenWait("Canvas/Panels/Home/Play"),
       Twice("Canvas/Panels/Home/Play")},
      {"LevelUnlockPaidOnce", LevelModeLocked, std::nullopt, "settle\nclick Canvas/Panels/Home/Modes/Levels\nsettle\n",
       OnceThenWait("Canvas/Panels/MessageBox/Dialog/Sure"), Twice("Canvas/Panels/MessageBox/Dialog/Sure")},
      {"RatingStarTwice", EndingFifthGame, 0, kToGameOver, OnceThenWait("Canvas/Panels/Grade/Dialog/Stars/Star5"),
       Twice("Canvas/Panels/Grade/Dialog/Stars/Star5")},
      {"MilestoneContinueTwice", BeforeTheMilestone, 0, "settle\nnext 1024\nshoot 0\nsettle\n",
       OnceThenWait("Canvas/Panels/Achievement/Dialog/Continue"), Twice("Canvas/Panels/Achievement/Dialog/Continue")},
      // Home chosen while the pause panel still slides in leaves the board
      // and its HUD showing until the home panel comes: the left game takes
      // no pause, and no help, from them.
      {"PauseAfterAHomeChosenDuringThePausesEntrance", SmallBoard, 0, "settle\n" + kHomeDuringThePausesEntrance,
       "frames 22\n", "frames 20\n" + Click(kHudPause)},
      {"LevelHelpAfterAHomeChosenDuringThePausesEntrance", InTheLevels, 2, "settle\n" + kHomeDuringThePausesEntrance,
       "frames 22\n", "frames 20\n" + Click("Canvas/Board/HUD/MissionType/Icon")},
  };
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in Row's namespace. Without
// it a failure would print the row's raw bytes.
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

// The shared run asks for a function that makes the taps from the running game. A row's taps are
// fixed, so the lambda ignores the driver.
Outcome Play(const Row& row, const std::string& taps) {
  return fast_taps::Play(Start{row.store, row.startMode}, row.reach, [&taps](GameDriver&) { return taps; });
}

class FastTapTest : public ::testing::TestWithParam<Row> {};

// Each run boots and quits its own game from the same stored data, and the first is gone before
// the second starts. A key that is absent reads as -1 or "(none)" in both runs, so a key written
// by only one of them shows up as a difference.
TEST_P(FastTapTest, ASecondTapHasNoEffectOfItsOwn) {
  const Row& row = GetParam();
  const Outcome once = Play(row, row.once);
  const Outcome fast = Play(row, row.fast);
  EXPECT_EQ(fast.dump, once.dump);
  EXPECT_EQ(fast.log, once.log);
  EXPECT_EQ(fast.stored, once.stored);
}

// Names each case after its row instead of its index, so a single row can be picked with a test
// filter.
INSTANTIATE_TEST_SUITE_P(EveryPanel, FastTapTest, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Row>& row) { return row.param.name; });

}  // namespace
