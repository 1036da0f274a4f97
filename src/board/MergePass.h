#pragma once

#include <array>
#include <vector>

// The merge pass and the chain walk on a plain model of the board, so that
// the rules can be run and checked without bricks, tweens or a scene. The
// board manager copies its bricks into a MergeBoard, runs Check and acts on
// the returned MergePassResult (removals, floating scores, swells, moves).

inline constexpr int kMergeColumns = 5;

// One brick as the merge pass sees it.
struct MergeCell {
  int m_Number = 0;        // 2 … 8192, above 8192 until the bonus step, -1 the bonus brick
  int m_Count = 0;         // doublings applied at the next settle
  bool m_Destory = false;  // moved into a partner; removed at the next settle
};

// Column 0 … 4, each top (index 0) first.
using MergeBoard = std::array<std::vector<MergeCell>, kMergeColumns>;

struct CellPos {
  int m_Array = 0;  // column
  int m_Index = 0;  // 0 the top
  bool operator==(const CellPos&) const = default;
};

// Direction of a move into a partner, as the brick's MoveToCombine takes it.
enum class MergeDir { None = 0, Left = 1, Right = 2, Up = 3, Down = 4 };

// A brick whose value grew at the settle.
struct GrownCell {
  CellPos m_Pos;          // its slot before the column closed its gaps
  int m_Number = 0;       // the new value (saturated below 2^31)
  int m_ScoreShown = 0;   // added to the score and shown floating
  bool m_AboveMax = false;  // past the board maximum: scores the maximum score
};

struct SettleResult {
  // In the order they were taken out (each column bottom up), so that the
  // manager can erase its bricks the same way.
  std::vector<CellPos> m_Removed;
  std::vector<GrownCell> m_Grown;
  std::array<bool, kMergeColumns> m_ColumnChanged{};
  int m_ScoreAdded = 0;
  // Sum of log2(value) × combine value over the grown bricks; the scroll
  // offset becomes max(0, offset − push-back), the same as clamping per brick.
  float m_PushBack = 0;
};

struct MergeAbsorb {
  CellPos m_Pos;
  int m_Number = 0;  // value before the merge (the effect's number)
  int m_Count = 0;   // doublings after the chain walk
};

struct MergeMove {
  CellPos m_Pos;
  MergeDir m_Dir = MergeDir::None;
};

struct MergePassResult {
  enum class Outcome {
    Settled,         // bricks were removed: wait for the slides, pass again
    Bonus,           // a brick past the maximum became the bonus brick
    NothingToMerge,  // back to aiming after the win, game-over and coin checks
    Merges,          // swells and moves started: wait, pass again
  };
  Outcome m_Outcome = Outcome::NothingToMerge;
  SettleResult m_Settle;
  std::vector<CellPos> m_Bonus;       // turned into the bonus brick (-1)
  int m_Num = 0;                      // largest value seen by the bonus step
  std::vector<CellPos> m_ChangeList;  // marked bricks, in marking order
  std::vector<MergeAbsorb> m_Absorbs; // in visiting order (one combo step each)
  std::vector<MergeMove> m_Moves;
};

class MergePass {
 public:
  struct Settings {
    int m_MaxValue = 8192;
    int m_MaxValueScore = 20000;
    float m_CombineValue = 6;
  };

  MergePass() = default;
  explicit MergePass(Settings settings) : m_Settings(settings) {}

  // One pass from the settle of the previous one to the start of the next
  // merges. lastSelect is the column of the last shot (m_LasetSelect). The
  // board is left as the pass leaves it: settled values, bonus bricks, counts
  // of the absorbing bricks, moved bricks flagged for removal.
  MergePassResult Check(MergeBoard& board, int lastSelect) const;

 private:
  SettleResult Settle(MergeBoard& board) const;
  bool TakeBonus(MergeBoard& board, MergePassResult& result) const;
  static std::vector<CellPos> Mark(MergeBoard& board);
  void StartMerges(MergeBoard& board, int lastSelect, MergePassResult& result) const;

  Settings m_Settings;
};
