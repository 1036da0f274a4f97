/*
 * Parses the comma-separated Picture and detail texts of a level into columns and mission data.
 * Both go through SplitPieces, and the mission kind decides whether detail is read as cells or as
 * pairs. Parsing stops at the first bad piece and records it in badPiece, which callers must test
 * before using the rest.
 */
#include "data/LevelText.h"

#include <algorithm>

#include "data/SnapshotText.h"
#include "platform/text/OneLine.h"

// The pieces are views into the text, which must outlive them. An empty text gives one empty
// piece, not none.
std::vector<std::string_view> SplitPieces(std::string_view text) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    if (comma == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
}

LevelPicture ParseLevelPicture(std::string_view picture) {
  LevelPicture result;
  const std::vector<std::string_view> pieces = SplitPieces(picture);
  for (size_t i = 0; i < pieces.size(); ++i) {
    // Looking the column up creates its list, so this has to stay above the test for an empty
    // piece.
    std::vector<int>& column = result.columns[static_cast<int>(i % kLevelColumns)];
    // Empty cells leave no gap: if piece 0 is empty and piece 5 is 4, column 0 holds just 4, at
    // its top.
    if (pieces[i].empty()) continue;
    const std::optional<int> value = ParseDecimal(pieces[i]);
    if (!value) {
      result.badPiece = BadPiece{i, std::string(pieces[i])};
      return result;
    }
    column.push_back(*value);
  }
  return result;
}

namespace {

void ParsePositions(const std::vector<std::string_view>& pieces, MissionDetail& result) {
  result.tooManyCells = pieces.size() > kMaxPositionCells;
  for (size_t i = 0; i < pieces.size(); ++i) {
    // Cells with no demand are entered as 0 too, so order lists every cell from 0 up.
    const std::optional<int> value = pieces[i].empty() ? std::optional<int>(0) : ParseDecimal(pieces[i]);
    if (!value) {
      result.badPiece = BadPiece{i, std::string(pieces[i])};
      return;
    }
    result.data[static_cast<int>(i)] = *value;
    result.order.push_back(static_cast<int>(i));
  }
}

// All pieces are read before any pairing, so a bad piece leaves data empty. From "8,3,16,1,8,5,4"
// come 8 with 3 and 16 with 1; the second 8 is noted as repeated and the 4 has no partner.
void ParseCounts(const std::vector<std::string_view>& pieces, MissionDetail& result) {
  std::vector<int> numbers;
  numbers.reserve(pieces.size());
  for (size_t i = 0; i < pieces.size(); ++i) {
    const std::optional<int> number = ParseDecimal(pieces[i]);
    if (!number) {
      result.badPiece = BadPiece{i, std::string(pieces[i])};
      return;
    }
    numbers.push_back(*number);
  }
  result.unpairedPiece = numbers.size() % 2 != 0;
  for (size_t i = 0; i + 1 < numbers.size(); i += 2) {
    if (result.data.emplace(numbers[i], numbers[i + 1]).second) {
      result.order.push_back(numbers[i]);
    } else {
      result.repeatedValues.push_back(numbers[i]);
    }
  }
}

}  // namespace

// For an undeclared kind the text is not looked at, so nothing in it can be a bad piece.
MissionDetail ParseMissionDetail(std::string_view detail, Missiontype kind) {
  MissionDetail result;
  switch (kind) {
    case Missiontype::Position:
      ParsePositions(SplitPieces(detail), result);
      break;
    case Missiontype::Mergenum:
    case Missiontype::Existnum:
      ParseCounts(SplitPieces(detail), result);
      break;
  }
  return result;
}

bool MissionAsksSomething(Missiontype kind, const std::map<int, int>& data) {
  switch (kind) {
    case Missiontype::Position:
      return std::any_of(std::begin(data), std::end(data), [](const auto& entry) { return entry.second != 0; });
    case Missiontype::Mergenum:
    case Missiontype::Existnum:
      return std::any_of(std::begin(data), std::end(data), [](const auto& entry) {
        const auto [value, count] = entry;
        // A power of two shares no bit with the number below it: 8 & 7 is 0, but 12 & 11 is 8.
        // These are the values the win check visits, and one such entry is enough.
        return value >= 2 && value <= 8192 && (value & (value - 1)) == 0 && count > 0;
      });
  }
  return false;
}

std::string DescribeBadPiece(std::string_view field, const BadPiece& piece) {
  return std::string(field) + " piece " + std::to_string(piece.index) + " \"" + qv::OneLine(piece.text) +
         "\" is not a decimal integer";
}
