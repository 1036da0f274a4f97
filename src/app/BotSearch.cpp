#include "app/BotSearch.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "board/StackBottom.h"
#include "board/StackCreep.h"

namespace {

constexpr int kSmallestValue = 2;
constexpr int kLargestValue = 8192;

// A lost board is judged far below and a won one far above any other; among
// wins, the sooner the better.
constexpr double kLost = -1e7;
constexpr double kWon = 1e7;

// The weights of what makes a board good to go on from, in points.
constexpr double kPerSquaredHeight = 3;       // each column's bricks, squared: short columns first
constexpr double kPerUnitOfDanger = 1.5;      // the stack's lowest point past kDangerFrom
constexpr float kDangerFrom = 400;            // units below the top (the game-over line lies at 774)
constexpr double kPerUnitCrept = 0.3;         // every unit the stack has crept
constexpr double kPerHalfPair = 2;            // neighbours one doubling apart: one brick from a merge
constexpr double kPerScorePoint = 0.02;       // the score, outside level mode
constexpr double kBonusClear = 200;           // a merge past the top value clears the board
constexpr double kMissionMet = 600;           // the mission's progress, 0 to 1, times this
// A brick below the value a mission asks for counts as this share of its
// way there (its mass: two halves make the whole).
constexpr double kPartialCredit = 0.8;

bool HalfApart(int a, int b) { return a > 0 && b > 0 && (a == 2 * b || b == 2 * a); }

// The values on the board, largest first.
std::vector<int> ValuesDescending(const BotBoard& board) {
  std::vector<int> values;
  for (const auto& column : board.cells) {
    for (const MergeCell& cell : column) values.push_back(cell.m_Number);
  }
  std::sort(values.begin(), values.end(), std::greater<>());
  return values;
}

// The mass of the `count` largest bricks below the value, as a share of it.
double MassBelow(const std::vector<int>& descending, int value, int count) {
  double mass = 0;
  for (const int v : descending) {
    if (count <= 0) break;
    if (v <= 0 || v >= value) continue;
    mass += static_cast<double>(v) / value;
    --count;
  }
  return mass;
}

// How near a cell is to the value a position mission asks of it: the
// doublings it has made of the way there, more when a neighbour already
// holds its value (the next merge grows it where it stands).
double CellProgress(const BotBoard& board, int column, int row, int need) {
  const auto& cells = board.cells[static_cast<size_t>(column)];
  if (row >= static_cast<int>(cells.size())) return 0;
  const int at = cells[static_cast<size_t>(row)].m_Number;
  if (at == need) return 1;
  if (at <= 0 || at > need) return 0;
  const BotMissionView view(board);
  bool partner = false;
  for (const auto& [c, r] : {std::pair{column, row + 1}, {column - 1, row}, {column + 1, row}}) {
    partner = partner || (r >= 0 && view.ValueAt(c, static_cast<size_t>(r)) == at);
  }
  const double made = std::log2(static_cast<double>(at)) / std::log2(static_cast<double>(need));
  return kPartialCredit * made * (partner ? 1.0 : 0.75);
}

bool Counted(int value, int need) { return value >= kSmallestValue && value <= kLargestValue && need > 0; }

}  // namespace

BotSearch::BotSearch(BotShotRules rules, BotGoal goal, std::vector<std::pair<int, double>> chances, int depth)
    : rules_(rules), goal_(std::move(goal)), chances_(std::move(chances)), depth_(std::max(1, depth)) {}

int BotSearch::BestColumn(const BotBoard& board, int value) const {
  int column = 0;
  BestShot(board, value, depth_, &column);
  return column;
}

double BotSearch::BestShot(const BotBoard& board, int value, int depth, int* column) const {
  double best = -INFINITY;
  for (int c = 0; c < kMergeColumns; ++c) {
    BotBoard after = board;
    PlayBotShot(after, c, value, rules_);
    double judged = 0;
    if (Won(after)) {
      judged = kWon + depth;
    } else if (after.Lost()) {
      judged = kLost + Judge(after) * 1e-3;
    } else if (depth <= 1 || after.bonus) {
      judged = Judge(after);
    } else {
      judged = Expected(after, depth - 1);
    }
    if (judged > best) {
      best = judged;
      if (column) *column = c;
    }
  }
  return best;
}

double BotSearch::Expected(const BotBoard& board, int depth) const {
  if (chances_.empty()) return Judge(board);
  double expected = 0;
  for (const auto& [value, chance] : chances_) expected += chance * BestShot(board, value, depth, nullptr);
  return expected;
}

bool BotSearch::Won(const BotBoard& board) const { return goal_.met && goal_.met(BotMissionView(board)); }

double BotSearch::Judge(const BotBoard& board) const {
  double judged = 0;
  for (const auto& column : board.cells) {
    const auto height = static_cast<double>(column.size());
    judged -= kPerSquaredHeight * height * height;
  }
  const float bottom = -StackBottom::Bottom(StackCreep::Target(board.downValue).y, board.Tallest());
  judged -= kPerUnitOfDanger * std::max(0.0f, bottom - kDangerFrom);
  judged -= kPerUnitCrept * board.downValue;
  for (int c = 0; c < kMergeColumns; ++c) {
    const auto& cells = board.cells[static_cast<size_t>(c)];
    for (size_t i = 0; i < cells.size(); ++i) {
      if (i + 1 < cells.size() && HalfApart(cells[i].m_Number, cells[i + 1].m_Number)) judged += kPerHalfPair;
      if (c + 1 < kMergeColumns) {
        const auto& right = board.cells[static_cast<size_t>(c + 1)];
        if (i < right.size() && HalfApart(cells[i].m_Number, right[i].m_Number)) judged += kPerHalfPair;
      }
    }
  }
  if (board.bonus) judged += kBonusClear;
  if (goal_.met) {
    judged += kMissionMet * MissionProgress(board);
  } else {
    judged += kPerScorePoint * board.score;
  }
  return judged;
}

double BotSearch::MissionProgress(const BotBoard& board) const {
  const BotMissionView view(board);
  const std::vector<int> values = ValuesDescending(board);
  double sum = 0;
  int parts = 0;
  for (const auto& [key, need] : goal_.data) {
    switch (goal_.kind) {
      case Missiontype::Existnum: {
        if (!Counted(key, need)) continue;
        const int have = std::min(view.CountOnBoard(key), need);
        sum += (have + kPartialCredit * MassBelow(values, key, need - have)) / need;
        ++parts;
        break;
      }
      case Missiontype::Mergenum: {
        if (!Counted(key, need)) continue;
        const int made = std::min(view.MergedCount(key), need);
        // The next merge of the value needs two bricks of half of it.
        const double near = made < need ? kPartialCredit * std::min(1.0, MassBelow(values, key, 2)) : 0;
        sum += (made + near) / need;
        ++parts;
        break;
      }
      case Missiontype::Position: {
        if (need == 0) continue;
        sum += CellProgress(board, key % kMergeColumns, key / kMergeColumns, need);
        ++parts;
        break;
      }
    }
  }
  return parts == 0 ? 0 : sum / parts;
}
