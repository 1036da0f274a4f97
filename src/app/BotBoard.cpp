/*
 * Plays a shot on a plain model of the board, apart from the running game. The brick and the
 * shot's push-back go in first, then merge passes add score, push-back and merge counts until
 * nothing merges or the bonus is reached. The same model then answers the game-over line and a
 * level's win rule.
 */
#include "app/BotBoard.h"

#include <algorithm>
#include <cmath>

#include "board/StackBottom.h"
#include "board/StackCreep.h"

namespace {

// A merged value counts as the brick's RefreshNumber counts it.
constexpr int kHighestCountedValue = 8192;

}  // namespace

int BotBoard::Tallest() const {
  size_t tallest = 0;
  for (const auto& column : cells) tallest = std::max(tallest, column.size());
  return static_cast<int>(tallest);
}

bool BotBoard::Lost() const {
  // The clock plays no part here: the bot's search does not spend it.
  return StackBottom::Judge(StackCreep::Target(downValue).y, Tallest(), 1).m_GameOver;
}

void PlayBotShot(BotBoard& board, int column, int value, const BotShotRules& rules) {
  board.cells[static_cast<size_t>(column)].push_back({value, 0, false});
  // Creep and push-back are netted before the floor at 0: 0.1 + 0.2 - 0.5 gives 0, and the surplus
  // is not kept for later shots.
  board.downValue = std::max(0.0f, board.downValue + rules.creepPerShot - rules.hitValue);
  const MergePass pass(rules.pass);
  for (;;) {
    const MergePassResult result = pass.Check(board.cells, column);
    // Applied before the outcome is looked at, since the pass that finds nothing still settles the
    // merge before it.
    board.score += result.m_Settle.m_ScoreAdded;
    board.downValue = std::max(0.0f, board.downValue - result.m_Settle.m_PushBack);
    for (const GrownCell& grown : result.m_Settle.m_Grown) {
      if (grown.m_Number <= kHighestCountedValue) ++board.merged[grown.m_Number];
    }
    if (result.m_Outcome == MergePassResult::Outcome::NothingToMerge) return;
    if (result.m_Outcome == MergePassResult::Outcome::Bonus) {
      board.bonus = true;
      return;
    }
  }
}

int BotMissionView::ValueAt(int column, size_t row) const {
  // Outside the board reads as 0, like a row past the column's end.
  if (column < 0 || column >= kMergeColumns) return 0;
  const auto& cells = board_.cells[static_cast<size_t>(column)];
  return row < cells.size() ? cells[row].m_Number : 0;
}

int BotMissionView::MergedCount(int value) const {
  const auto made = board_.merged.find(value);
  return made == board_.merged.end() ? 0 : made->second;
}

int BotMissionView::CountOnBoard(int value) const {
  int count = 0;
  for (const auto& column : board_.cells) {
    count += static_cast<int>(std::count_if(column.begin(), column.end(), [value](const MergeCell& cell) { return cell.m_Number == value; }));
  }
  return count;
}
