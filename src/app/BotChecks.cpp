/*
 * Compares a running board, the preference store and board snapshots with one another, and words
 * the first difference found as a message. An empty string means the rule holds, so a caller tests
 * the result for emptiness. The checks only read, and they stop at the first problem, so a message
 * may hide later ones. Around a reload, the stored board is checked against a snapshot taken
 * before quitting, then the rebuilt board against that same snapshot.
 */
#include "app/BotChecks.h"

#include <limits>
#include <optional>
#include <vector>

#include "board/Brick.h"
#include "board/GamePlayManager.h"
#include "data/SnapshotText.h"
#include "data/StoredKeys.h"
#include "platform/storage/PreferenceStore.h"

namespace {

constexpr int kColumns = 5;
constexpr int kTopValue = 8192;
constexpr int kBonusBrick = -1;

// A power of two has a single bit set, so taking away 1 clears it: 8 & 7 is 0, while 6 & 5 is 4.
// The lower bound turns away 1, 0 and negative numbers.
bool PowerOfTwo(int value) { return value >= 2 && (value & (value - 1)) == 0; }
// A doubling held at the largest whole number reads as above the top.
bool Saturated(int value) { return value == std::numeric_limits<int>::max(); }

std::string ColumnText(const std::vector<int>& values) { return "[" + FormatColumn(values) + "]"; }

}  // namespace

namespace BotChecks {

std::string BoardProblem(const GamePlayManager& board, bool atRest) {
  const auto& columns = board.m_BricksDic;
  // The keys are distinct and sorted, so five of them running from 0 to 4 leave no room for a gap
  // or a stray column.
  if (columns.size() != kColumns || columns.begin()->first != 0 || columns.rbegin()->first != kColumns - 1) {
    return "the board has " + std::to_string(columns.size()) + " columns, not five (0 to 4)";
  }
  for (const auto& [column, bricks] : columns) {
    for (size_t row = 0; row < bricks.size(); ++row) {
      const Brick* brick = bricks[row].get();
      if (!brick) continue;  // destroyed behind the list's back: dropped at the next pass
      const int value = brick->m_Number;
      // 16384 passes while merges are under way and is reported at rest; 3 is reported in both
      // cases. The largest int is no power of two, so it needs its own test.
      const bool sound = value == kBonusBrick || (PowerOfTwo(value) && value <= kTopValue) ||
                         (!atRest && (PowerOfTwo(value) || Saturated(value)));
      if (!sound) {
        return "column " + std::to_string(column) + " row " + std::to_string(row) + " holds " +
               std::to_string(value) + (atRest ? " at rest" : "");
      }
    }
  }
  return {};
}

std::string StoredBoardProblem(const qv::PreferenceStore& prefs, const BoardSnapshot& board, int score) {
  using namespace StoredKeys;
  // Looked at first, so that a save without a board gives one clear message and not a column
  // mismatch.
  if (prefs.GetInt(C_BRICKCOUNT, 0) <= 0) return "the save kept no board";
  for (int column = 0; column < kColumns; ++column) {
    const auto key = C_BRICKCOLUMNS[static_cast<size_t>(column)];
    const auto found = board.columns.find(column);
    const std::optional<std::vector<int>> stored = ParseColumn(prefs.GetString(key, ""));
    // A column the snapshot lacks counts as an empty one.
    const std::vector<int> expected = found == board.columns.end() ? std::vector<int>{} : found->second;
    // Stored text that does not parse is reported just like a column with other values.
    if (!stored || *stored != expected) {
      return "stored column " + std::to_string(column) + " reads \"" + prefs.GetString(key, "") + "\", the board " +
             ColumnText(expected);
    }
  }
  const std::optional<std::map<int, int>> counters = ParseMergeCounts(prefs.GetString(C_BRICKNUMDIC, ""));
  // Both sides are compared in the stored text form, so only differences that this form can show
  // count.
  if (!counters || FormatMergeCounts(*counters) != FormatMergeCounts(board.mergeCounters)) {
    return "stored merge counters read \"" + prefs.GetString(C_BRICKNUMDIC, "") + "\", the board " +
           FormatMergeCounts(board.mergeCounters);
  }
  // The match is exact, so the store has to give back the very float it was handed. The fallback
  // of -1 makes a missing key differ from a value of 0.
  if (prefs.GetFloat(C_DOWNVALUE, -1) != board.downValue) {
    return "stored creep " + std::to_string(prefs.GetFloat(C_DOWNVALUE, -1)) + ", the board " +
           std::to_string(board.downValue);
  }
  if (prefs.GetFloat(C_GAMINGTIME, -1) != board.gameTime) {
    return "stored clock " + std::to_string(prefs.GetFloat(C_GAMINGTIME, -1)) + ", the board " +
           std::to_string(board.gameTime);
  }
  if (prefs.GetInt(C_SCORE, -1) != score) {
    return "stored score " + std::to_string(prefs.GetInt(C_SCORE, -1)) + ", the game " + std::to_string(score);
  }
  return {};
}

std::string NoStoredBoardProblem(const qv::PreferenceStore& prefs) {
  using namespace StoredKeys;
  // A missing count reads as 0 and passes, while even a negative one is reported.
  if (const int count = prefs.GetInt(C_BRICKCOUNT, 0); count != 0) {
    return "the game is over but the store still keeps a board of " + std::to_string(count) + " bricks";
  }
  return {};
}

// The score is no part of this comparison; the bot's reload step compares it separately.
std::string SameBoardProblem(const BoardSnapshot& saved, const BoardSnapshot& rebuilt) {
  for (int column = 0; column < kColumns; ++column) {
    const auto a = saved.columns.find(column);
    const auto b = rebuilt.columns.find(column);
    const std::vector<int> before = a == saved.columns.end() ? std::vector<int>{} : a->second;
    const std::vector<int> after = b == rebuilt.columns.end() ? std::vector<int>{} : b->second;
    if (before != after) {
      return "column " + std::to_string(column) + " was " + ColumnText(before) + " when saved and is " +
             ColumnText(after) + " after the reload";
    }
  }
  if (FormatMergeCounts(saved.mergeCounters) != FormatMergeCounts(rebuilt.mergeCounters)) {
    return "merge counters were " + FormatMergeCounts(saved.mergeCounters) + " when saved and are " +
           FormatMergeCounts(rebuilt.mergeCounters) + " after the reload";
  }
  if (saved.downValue != rebuilt.downValue || saved.gameTime != rebuilt.gameTime) {
    return "creep and clock were " + std::to_string(saved.downValue) + ", " + std::to_string(saved.gameTime) +
           " when saved and are " + std::to_string(rebuilt.downValue) + ", " + std::to_string(rebuilt.gameTime) +
           " after the reload";
  }
  return {};
}

}  // namespace BotChecks
