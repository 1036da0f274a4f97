#pragma once

#include <map>
#include <vector>

// The unfinished board as the save keeps it: plain values, filled by the board
// (GamePlayManager::Snapshot) and handed to GameDataManager's save, so the data
// layer never reads the board's live fields.
struct BoardSnapshot {
  // Column 0..4 → its block values from the top down. A column the board has
  // but that holds no block is an empty list (stored as ""); a column the
  // board does not have is absent (its key is deleted). Other keys are not
  // stored.
  std::map<int, std::vector<int>> columns;
  // Block value 2..8192 → its merge counter. A value missing here is reported
  // and leaves the stored counters as they were.
  std::map<int, int> mergeCounters;
  // How far the stack has crept down.
  float downValue = 0;
  // The game's clock (the level clock: seconds left).
  float gameTime = 0;
};
