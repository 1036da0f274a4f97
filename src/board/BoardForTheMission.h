#pragma once

#include <cstddef>

#include "data/MissionBoard.h"

class GamePlayManager;

// The board as the level-win rule reads it: a view, valid while the board lives.
class BoardForTheMission final : public MissionBoard {
 public:
  explicit BoardForTheMission(const GamePlayManager& board) : board_(board) {}

  // Rows count the column's list as it stands, a brick destroyed behind its back too (it holds no value).
  int ValueAt(int column, size_t row) const override;
  int MergedCount(int value) const override;
  int CountOnBoard(int value) const override;

 private:
  const GamePlayManager& board_;
};
