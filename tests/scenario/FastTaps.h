#pragma once

// What the fast-tap tests share: the stored games that bring each panel
// up, and a run that reaches a panel, taps, lets the game come to rest and
// keeps what the taps left (the state, the log lines and the stored keys a
// double effect would change).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/PreferenceStore.h"
#include "support/GameDriver.h"
#include "support/StoredGames.h"

namespace fast_taps {

using Store = void (*)(qv::PreferenceStore&);

inline void EndingGameWithCoins(qv::PreferenceStore& prefs) { qv::test::StoreGameAboutToEnd(prefs, 100); }
inline void EndingGameWithoutCoins(qv::PreferenceStore& prefs) { qv::test::StoreGameAboutToEnd(prefs); }
// The same, on the fifth finished game: the rating prompt opens with game over.
inline void EndingFifthGame(qv::PreferenceStore& prefs) {
  qv::test::StoreGameAboutToEnd(prefs);
  prefs.SetInt("GRADETIMERNEW", 4);
}
// A small stored board: the pop-up offers it, or a classic game plays it.
inline void SmallBoard(qv::PreferenceStore& prefs) {
  prefs.SetInt("COURSE", 1);
  prefs.SetInt("MONEY", 30);
  prefs.SetInt("BRICKCOUNT", 2);
  prefs.SetString("1", "8:2");
  prefs.SetString("3", "16");
}
// A 1024 waiting for another: the shot makes 2048 and the milestone panel.
inline void BeforeTheMilestone(qv::PreferenceStore& prefs) {
  prefs.SetInt("COURSE", 1);
  prefs.SetInt("BRICKCOUNT", 1);
  prefs.SetString("0", "1024");
}
inline void FreshPlayer(qv::PreferenceStore& prefs) {
  prefs.SetInt("COURSE", 1);
  prefs.SetInt("MONEY", 700);
}
// The level mode still locked, with coins enough to unlock it.
inline void LevelModeLocked(qv::PreferenceStore& prefs) {
  FreshPlayer(prefs);
  prefs.SetInt("C_HARDUNLOCK", 0);
}

// A level player with six levels open and level 4 to play, the level help seen.
inline void InTheLevels(qv::PreferenceStore& prefs) {
  FreshPlayer(prefs);
  prefs.SetInt("LEVELCOURSE", 1);
  prefs.SetInt("C_HARDUNLOCK", 6);
  prefs.SetInt("GAMELEVEL", 4);
}

// How a run starts: the stored data, and the mode of a developer start.
struct Start {
  Store store;
  std::optional<int> startMode;
};

// What a run leaves: the last dump, the log lines after the panel came up,
// and the stored keys a double effect would change, as the app's quit
// leaves them for the next launch (the unfinished board included).
struct Outcome {
  std::string dump;
  std::vector<std::string> log;
  std::vector<std::string> stored;
};

inline const char* const kStoredNumbers[] = {"MONEY",      "GAMELEVEL",          "C_HARDUNLOCK", "BRICKCOUNT",
                                            "MAXSCORE",   "GRADE",              "GRADETIMERNEW", "NORMALMAXGAMETIMES",
                                            "AUDIO",      "PHONESHAKE",         "REDUCEMOTION",  "GAMEMODE",
                                            "BOOLCONTINUEGAME", "userage", "SCORE"};
inline const char* const kStoredTexts[] = {"USESKIN", "UNLOCKSKIN", "0", "1", "2", "3", "4"};

// Boots the game as the start says, plays reach, then the taps that taps
// makes of the game as it stands (it may play frames itself first), then
// lets the game come to rest.
inline Outcome Play(const Start& start, const std::string& reach, const std::function<std::string(GameDriver&)>& taps) {
  DriverOptions options;
  options.storedData = start.store;
  options.startMode = start.startMode;
  GameDriver driver(options);
  EXPECT_TRUE(driver.booted());
  EXPECT_EQ(driver.Play(reach), "") << "reaching the panel";
  const size_t logged = driver.log().size();
  Outcome outcome;
  outcome.dump = driver.Play(taps(driver) + "settle\nseconds 2\nsettle\ndump\nquit");
  EXPECT_EQ(outcome.dump.rfind("{", 0), 0u) << "every tap ran: " << outcome.dump;
  for (size_t i = logged; i < driver.log().size(); ++i) outcome.log.push_back(driver.log()[i].text);
  for (const char* key : kStoredNumbers) outcome.stored.push_back(std::to_string(driver.prefs().GetInt(key, -1)));
  for (const char* key : kStoredTexts) outcome.stored.push_back(driver.prefs().GetString(key, "(none)"));
  return outcome;
}

}  // namespace fast_taps
