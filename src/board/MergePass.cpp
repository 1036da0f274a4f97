#include "board/MergePass.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "board/ValueDoubling.h"

namespace {

const MergeCell* CellAt(const MergeBoard& board, int column, int index) {
  if (column < 0 || column >= kMergeColumns || index < 0) return nullptr;
  const auto& cells = board[column];
  return index < static_cast<int>(cells.size()) ? &cells[index] : nullptr;
}

// Only for positions known to be on the board (marked or visited bricks).
MergeCell& At(MergeBoard& board, CellPos pos) { return board[pos.m_Array][pos.m_Index]; }

bool Adjacent(CellPos a, CellPos b) {
  return (a.m_Array == b.m_Array && std::abs(a.m_Index - b.m_Index) == 1) ||
         (a.m_Index == b.m_Index && std::abs(a.m_Array - b.m_Array) == 1);
}

// The chain walk: one more doubling for the centre per brick reachable from
// `from` through equal bricks with two or more equal neighbours. `walked`
// holds every brick already counted (and the centre), so a ring of equal
// bricks ends the walk instead of circling it; without a ring nothing is
// reached twice, so the count is the same as a walk that only refuses to step
// back to where it came from.
void RecursionBrick(MergeBoard& board, const std::vector<CellPos>& changeList, CellPos centre, CellPos from,
                    std::vector<CellPos>& walked) {
  const int value = At(board, from).m_Number;
  for (CellPos x : changeList) {
    if (std::find(walked.begin(), walked.end(), x) != walked.end()) continue;
    const MergeCell& cell = At(board, x);
    if (cell.m_Count < 2 || cell.m_Number != value || cell.m_Number < 1) continue;
    if (!Adjacent(x, from)) continue;
    At(board, centre).m_Count += 1;
    walked.push_back(x);
    RecursionBrick(board, changeList, centre, x, walked);
  }
}

}  // namespace

SettleResult MergePass::Settle(MergeBoard& board) const {
  SettleResult result;
  for (int column = 0; column < kMergeColumns; ++column) {
    auto& cells = board[column];
    for (int index = static_cast<int>(cells.size()) - 1; index >= 0; --index) {
      MergeCell& cell = cells[index];
      if (cell.m_Destory) {
        result.m_Removed.push_back({column, index});
        result.m_ColumnChanged[column] = true;
        cells.erase(cells.begin() + index);
        continue;
      }
      const int before = cell.m_Number;
      const DoubledValue doubled = DoubleValue(cell.m_Number, cell.m_Count);
      cell.m_Number = doubled.value;
      cell.m_Count = 0;
      if (cell.m_Number <= before) continue;

      GrownCell grown;
      grown.m_Pos = {column, index};
      grown.m_Number = cell.m_Number;
      // A saturated value is past any board maximum, whatever it is set to.
      grown.m_AboveMax = doubled.saturated || cell.m_Number > m_Settings.m_MaxValue;
      grown.m_ScoreShown = grown.m_AboveMax ? m_Settings.m_MaxValueScore : cell.m_Number;
      result.m_ScoreAdded += grown.m_ScoreShown;
      result.m_PushBack += static_cast<float>(std::log2(static_cast<double>(cell.m_Number))) * m_Settings.m_CombineValue;
      result.m_Grown.push_back(grown);
    }
  }
  return result;
}

bool MergePass::TakeBonus(MergeBoard& board, MergePassResult& result) const {
  for (int column = 0; column < kMergeColumns; ++column) {
    auto& cells = board[column];
    for (int index = 0; index < static_cast<int>(cells.size()); ++index) {
      result.m_Num = std::max(result.m_Num, cells[index].m_Number);
      if (cells[index].m_Number > m_Settings.m_MaxValue) {
        cells[index].m_Number = -1;
        result.m_Bonus.push_back({column, index});
        break;
      }
    }
  }
  return !result.m_Bonus.empty();
}

std::vector<CellPos> MergePass::Mark(MergeBoard& board) {
  std::vector<CellPos> changeList;
  for (int column = 0; column < kMergeColumns; ++column) {
    auto& cells = board[column];
    for (int index = 0; index < static_cast<int>(cells.size()); ++index) {
      const int value = cells[index].m_Number;
      if (value < 1) continue;
      int equal = 0;
      for (const MergeCell* near : {CellAt(board, column, index + 1), CellAt(board, column, index - 1),
                                    CellAt(board, column - 1, index), CellAt(board, column + 1, index)}) {
        if (near != nullptr && near->m_Number == value) ++equal;
      }
      if (equal >= 1) {
        changeList.push_back({column, index});
        cells[index].m_Count = equal;
      }
    }
  }
  return changeList;
}

void MergePass::StartMerges(MergeBoard& board, int lastSelect, MergePassResult& result) const {
  struct Look {
    int m_DColumn;
    int m_DIndex;
    MergeDir m_Dir;
  };
  // Fixed order; among equal best counts the last examined wins.
  static constexpr Look kLooks[] = {
      {-1, 0, MergeDir::Left}, {1, 0, MergeDir::Right}, {0, 1, MergeDir::Down}, {0, -1, MergeDir::Up}};

  for (int column = 0; column < kMergeColumns; ++column) {
    for (int index = 0; index < static_cast<int>(board[column].size()); ++index) {
      const MergeCell& self = board[column][index];
      const int value = self.m_Number;
      const int own = self.m_Count;
      int best = 0;
      MergeDir dir = MergeDir::None;
      for (const Look& look : kLooks) {
        const MergeCell* near = CellAt(board, column + look.m_DColumn, index + look.m_DIndex);
        if (near == nullptr || value < 1 || near->m_Number != value) continue;
        if (near->m_Count >= best) dir = look.m_Dir;
        best = std::max(best, near->m_Count);
      }

      bool absorbs = own > best;
      if (own == best) {
        if (own == 0) continue;
        absorbs = dir == MergeDir::Down || (dir == MergeDir::Right && column >= lastSelect) ||
                  (dir == MergeDir::Left && column <= lastSelect);
      }
      const CellPos pos{column, index};
      if (absorbs) {
        if (best >= 2) {
          std::vector<CellPos> walked{pos};
          RecursionBrick(board, result.m_ChangeList, pos, pos, walked);
        }
        result.m_Absorbs.push_back({pos, value, board[column][index].m_Count});
      } else {
        // The brick flags itself for removal once its move ends; the model
        // flags it at once, since nothing in this pass reads the flag.
        board[column][index].m_Destory = true;
        result.m_Moves.push_back({pos, dir});
      }
    }
  }
}

MergePassResult MergePass::Check(MergeBoard& board, int lastSelect) const {
  MergePassResult result;
  result.m_Settle = Settle(board);
  if (!result.m_Settle.m_Removed.empty()) {
    result.m_Outcome = MergePassResult::Outcome::Settled;
    return result;
  }
  if (TakeBonus(board, result)) {
    result.m_Outcome = MergePassResult::Outcome::Bonus;
    return result;
  }
  result.m_ChangeList = Mark(board);
  if (result.m_ChangeList.empty()) {
    result.m_Outcome = MergePassResult::Outcome::NothingToMerge;
    return result;
  }
  StartMerges(board, lastSelect, result);
  result.m_Outcome = MergePassResult::Outcome::Merges;
  return result;
}
