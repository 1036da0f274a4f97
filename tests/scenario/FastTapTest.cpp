// A tap at the wrong moment costs nothing: a button tapped again in the next
// frames, or a second button of the same panel tapped while the panel slides
// out, leaves the game exactly as the first tap alone does: the same state,
// coins, level and board, the same log and analytics lines, the same stored
// keys.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/storage/PreferenceStore.h"
#include "support/GameDriver.h"
#include "support/StoredGames.h"

namespace {

using Store = void (*)(qv::PreferenceStore&);

using qv::test::StoreGameAboutToEnd;

void EndingGameWithCoins(qv::PreferenceStore& prefs) { StoreGameAboutToEnd(prefs, 100); }
void EndingGameWithoutCoins(qv::PreferenceStore& prefs) { StoreGameAboutToEnd(prefs); }
// The same, on the fifth finished game: the rating prompt opens with game over.
void EndingFifthGame(qv::PreferenceStore& prefs) {
  StoreGameAboutToEnd(prefs);
  prefs.SetInt("GRADETIMERNEW", 4);
}
// A small stored board: the pop-up offers it, or a classic game plays it.
void SmallBoard(qv::PreferenceStore& prefs) {
  prefs.SetInt("COURSE", 1);
  prefs.SetInt("MONEY", 30);
  prefs.SetInt("BRICKCOUNT", 2);
  prefs.SetString("1", "8:2");
  prefs.SetString("3", "16");
}
// A 1024 waiting for another: the shot makes 2048 and the milestone panel.
void BeforeTheMilestone(qv::PreferenceStore& prefs) {
  prefs.SetInt("COURSE", 1);
  prefs.SetInt("BRICKCOUNT", 1);
  prefs.SetString("0", "1024");
}
void FreshPlayer(qv::PreferenceStore& prefs) {
  prefs.SetInt("COURSE", 1);
  prefs.SetInt("MONEY", 700);
}
// The level mode still locked, with coins enough to unlock it.
void LevelModeLocked(qv::PreferenceStore& prefs) {
  FreshPlayer(prefs);
  prefs.SetInt("C_HARDUNLOCK", 0);
}

constexpr const char* kContinue = "Canvas/Panels/Continue/Dialog/";
constexpr const char* kPause = "Canvas/Panels/Pause/Dialog/";
constexpr const char* kPop = "Canvas/Panels/Pop/Dialog/";
constexpr const char* kGameOver = "Canvas/Panels/GameOver/";

std::string Click(const std::string& path) { return "click " + path + "\n"; }
std::string Twice(const std::string& path) { return Click(path) + Click(path); }
std::string OnceThenWait(const std::string& path) { return Click(path) + "frames 2\n"; }

const std::string kShotEndsIt = "settle\nshoot 4\nsettle\n";
const std::string kToGameOver = kShotEndsIt + Click(std::string(kContinue) + "NoThanks") + "settle\nseconds 1\n";
const std::string kToPause = "settle\nclick Canvas/Board/HUD/PauseButton\nsettle\n";

struct Row {
  std::string name;
  Store store;
  std::optional<int> startMode;
  std::string reach, once, fast;
};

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
  };
}

// What a run leaves: the last dump, the log lines after the panel came up,
// and the stored keys a double effect would change.
struct Outcome {
  std::string dump;
  std::vector<std::string> log;
  std::vector<int> stored;
};

const char* const kStoredKeys[] = {"MONEY", "GAMELEVEL", "C_HARDUNLOCK", "BRICKCOUNT", "MAXSCORE", "GRADE",
                                   "GRADETIMERNEW", "NORMALMAXGAMETIMES"};

Outcome Play(const Row& row, const std::string& taps) {
  DriverOptions options;
  options.storedData = row.store;
  options.startMode = row.startMode;
  GameDriver driver(options);
  EXPECT_TRUE(driver.booted());
  EXPECT_EQ(driver.Play(row.reach), "") << "reaching the panel";
  const size_t logged = driver.log().size();
  Outcome outcome;
  outcome.dump = driver.Play(taps + "settle\nseconds 2\nsettle\ndump");
  EXPECT_EQ(outcome.dump.rfind("{", 0), 0u) << "every tap ran: " << outcome.dump;
  for (size_t i = logged; i < driver.log().size(); ++i) outcome.log.push_back(driver.log()[i].text);
  for (const char* key : kStoredKeys) outcome.stored.push_back(driver.prefs().GetInt(key, -1));
  return outcome;
}

class FastTapTest : public ::testing::TestWithParam<Row> {};

TEST_P(FastTapTest, ASecondTapHasNoEffectOfItsOwn) {
  const Row& row = GetParam();
  const Outcome once = Play(row, row.once);
  const Outcome fast = Play(row, row.fast);
  EXPECT_EQ(fast.dump, once.dump);
  EXPECT_EQ(fast.log, once.log);
  EXPECT_EQ(fast.stored, once.stored);
}

INSTANTIATE_TEST_SUITE_P(EveryPanel, FastTapTest, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Row>& info) { return info.param.name; });

}  // namespace
