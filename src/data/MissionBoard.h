#pragma once

#include <cstddef>

// What the level-win rule reads of the board, handed in by the board itself
// (the player data and levels sit below it).
class MissionBoard {
 public:
  // The value of the brick at that row of the column, counted from the top;
  // 0 when there is none.
  virtual int ValueAt(int column, size_t row) const = 0;
  // How many bricks of the value merges have made in this game.
  virtual int MergedCount(int value) const = 0;
  // How many bricks of the value stand on the board.
  virtual int CountOnBoard(int value) const = 0;

 protected:
  ~MissionBoard() = default;
};
