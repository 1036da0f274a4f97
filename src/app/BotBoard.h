#pragma once

#include <cstddef>
#include <map>

#include "board/MergePass.h"
#include "data/MissionBoard.h"

// The board as the strong bot looks ahead on it: the merge pass's own model
// of the columns, and what else a shot changes (the merge counters a mission
// reads, the creep the game-over line is measured against, the score).
struct BotBoard {
  MergeBoard cells;
  std::map<int, int> merged;  // block value → bricks of it made by merges in this game
  float downValue = 0;        // how far the stack has crept down
  int score = 0;
  bool bonus = false;  // a merge went past the top value: the bonus clear follows

  // The tallest column's brick count.
  int Tallest() const;
  // The stack's lowest point has reached the game-over line.
  bool Lost() const;
};

// What the board uses for a shot besides the merge pass.
struct BotShotRules {
  MergePass::Settings pass;
  float hitValue = 0;      // push-back of the shot itself
  float creepPerShot = 0;  // how far the stack sinks while a shot is aimed and resolved
};

// Plays one shot on the model as the board does: the brick joins the column's
// end, the shot pushes the stack back, then merge passes run (each settles
// the one before) until nothing merges or a brick passes the top value.
void PlayBotShot(BotBoard& board, int column, int value, const BotShotRules& rules);

// The model read by the game's own level-win rule.
class BotMissionView final : public MissionBoard {
 public:
  explicit BotMissionView(const BotBoard& board) : board_(board) {}
  int ValueAt(int column, size_t row) const override;
  int MergedCount(int value) const override;
  int CountOnBoard(int value) const override;

 private:
  const BotBoard& board_;
};
