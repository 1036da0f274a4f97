#pragma once

#include "platform/storage/PreferenceStore.h"

namespace qv::test {

// A classic game left in the middle, as a player's store would hold it:
// eleven bricks of mixed values in five columns, a score, a best and coins,
// the tutorial done.
inline void StoreClassicGame(PreferenceStore& prefs) {
  prefs.SetInt("COURSE", 1);
  prefs.SetInt("SCORE", 1234);
  prefs.SetInt("MAXSCORE", 5678);
  prefs.SetInt("MONEY", 1250);
  prefs.SetInt("BRICKCOUNT", 11);
  prefs.SetString("0", "2:16:4");
  prefs.SetString("1", "8:64");
  prefs.SetString("2", "2048:128");
  prefs.SetString("3", "4");
  prefs.SetString("4", "256:512:1024");
}

// A classic game whose next shot ends it, the tutorial done: a column of seven
// bricks hangs below the game-over line, so a shot into column 4 offers the
// continue.
inline void StoreGameAboutToEnd(PreferenceStore& prefs, int money = 0) {
  prefs.SetInt("COURSE", 1);
  prefs.SetInt("MONEY", money);
  prefs.SetInt("BRICKCOUNT", 7);
  prefs.SetString("0", "2:4:2:4:2:4:2");
}

// A classic board of two bricks in column 1 (2048 above an 8), the tutorial
// done: with the developer start it waits for its first shot.
inline void StoreTwoBrickBoard(PreferenceStore& prefs) {
  prefs.SetInt("COURSE", 1);
  prefs.SetInt("BRICKCOUNT", 2);
  prefs.SetString("1", "2048:8");
}

}  // namespace qv::test
