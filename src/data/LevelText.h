#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Missiontype.h"

// The two comma-separated texts of a level record: the starting board
// (Picture) and the mission's parameters (detail). Cell i of either means
// column i mod 5, row i div 5 from the top. A piece is a whole decimal
// number as the stored data writes it (ParseDecimal: no blanks, no '+').

inline constexpr int kLevelColumns = 5;
// A Position mission names at most this many cells (seven rows).
inline constexpr size_t kMaxPositionCells = 35;

// A piece that is not a decimal integer; the whole text is then refused.
struct BadPiece {
  size_t index = 0;
  std::string text;
};

struct LevelPicture {
  // Column → its block values from the top. Every column that has a cell,
  // even an empty one, has a list.
  std::map<int, std::vector<int>> columns;
  std::optional<BadPiece> badPiece;
};

struct MissionDetail {
  std::map<int, int> data;
  // The keys of data in the order the text lists them (a repeated value at
  // its first place): the mission display shows the first.
  std::vector<int> order;
  // Mergenum and Existnum: an odd number of pieces; the unpaired last one is ignored.
  bool unpairedPiece = false;
  // Position: more than kMaxPositionCells pieces; all are used all the same.
  bool tooManyCells = false;
  // Mergenum and Existnum: values listed again; the first count is kept.
  std::vector<int> repeatedValues;
  std::optional<BadPiece> badPiece;
};

// The pieces between commas, empty ones included ("2,,4" → "2", "", "4").
std::vector<std::string_view> SplitPieces(std::string_view text);

LevelPicture ParseLevelPicture(std::string_view picture);
// Position: cell i → the value it must hold (an empty piece is 0, no demand).
// Mergenum, Existnum: pairs of block value and count. Other kinds: no data.
MissionDetail ParseMissionDetail(std::string_view detail, Missiontype kind);

// Whether a mission asks for anything at all: a target in some cell
// (Position), or a count above 0 of some block value 2 to 8192 (Mergenum,
// Existnum). A kind the game does not know asks for nothing. A level whose
// mission asks for nothing can never be won.
bool MissionAsksSomething(Missiontype kind, const std::map<int, int>& data);

// "Picture piece 3 \"x\" is not a decimal integer", for error lines.
std::string DescribeBadPiece(std::string_view field, const BadPiece& piece);
