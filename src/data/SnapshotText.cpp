/*
 * Converts parts of the player data to and from colon-separated text. The formatters join decimal
 * numbers; the parsers cut with SplitAtColons and read pieces with ParseDecimal. ParseColumn and
 * ParseMergeCounts return nothing at the first bad piece, while ParseOwnedSkins skips it and keeps
 * the rest.
 */
#include "data/SnapshotText.h"

#include <charconv>

namespace {

std::vector<std::string_view> SplitAtColons(std::string_view text) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  while (true) {
    const size_t colon = text.find(':', start);
    pieces.push_back(text.substr(start, colon == std::string_view::npos ? std::string_view::npos : colon - start));
    if (colon == std::string_view::npos) return pieces;
    start = colon + 1;
  }
}

template <class Item, class ToText>
std::string JoinWithColons(const std::vector<Item>& items, ToText toText) {
  std::string text;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += ':';
    text += toText(items[i]);
  }
  return text;
}

}  // namespace

std::vector<int> MergeCounterValues() {
  std::vector<int> values;
  for (int value = 2, i = 0; i < kMergeCounterCount; ++i, value *= 2) values.push_back(value);
  return values;
}

bool IsStoredBlockValue(int value) {
  if (value == -1) return true;
  // A power of two has a single bit set, so clearing the lowest one leaves 0: 16 & 15 = 0 passes,
  // 12 & 11 = 8 does not.
  return value >= 2 && value <= 16384 && (value & (value - 1)) == 0;
}

std::optional<int> ParseDecimal(std::string_view piece) {
  int value = 0;
  const char* end = piece.data() + piece.size();
  const auto [at, error] = std::from_chars(piece.data(), end, value);
  // from_chars stops quietly at the first character it can't use, so "12x" yields 12 without an
  // error; only comparing at with end refuses it. A number too large for int sets error.
  if (piece.empty() || error != std::errc() || at != end) return std::nullopt;
  return value;
}

std::string FormatOwnedSkins(const std::vector<SkinType>& owned) {
  std::string text;
  for (SkinType type : owned) text += ':' + std::to_string(static_cast<int>(type));
  return text;
}

std::vector<SkinType> ParseOwnedSkins(std::string_view text) {
  std::vector<SkinType> owned;
  // The leading colon of ":1:11" makes the first piece empty, hence the skip below.
  for (std::string_view piece : SplitAtColons(text)) {
    if (piece.empty()) continue;
    std::optional<SkinType> type;
    // A number that matches no skin is not tried as a name; names are looked up only when the
    // piece isn't decimal.
    if (const auto number = ParseDecimal(piece)) {
      type = SkinTypeFromNumber(*number);
    } else {
      type = SkinTypeFromName(piece);
    }
    if (type) owned.push_back(*type);
  }
  return owned;
}

std::string FormatColumn(const std::vector<int>& values) {
  return JoinWithColons(values, [](int value) { return std::to_string(value); });
}

std::optional<std::vector<int>> ParseColumn(std::string_view text) {
  std::vector<int> values;
  // Needed because SplitAtColons gives one empty piece for empty text, which ParseDecimal would
  // refuse.
  if (text.empty()) return values;
  for (std::string_view piece : SplitAtColons(text)) {
    const auto value = ParseDecimal(piece);
    if (!value || !IsStoredBlockValue(*value)) return std::nullopt;
    values.push_back(*value);
  }
  return values;
}

std::string FormatMergeCounts(const std::map<int, int>& counters) {
  return JoinWithColons(MergeCounterValues(), [&counters](int value) {
    const auto found = counters.find(value);
    return std::to_string(found == counters.end() ? 0 : found->second);
  });
}

std::optional<std::map<int, int>> ParseMergeCounts(std::string_view text) {
  std::map<int, int> counters;
  // Every counter starts at 0, so a text with fewer than 13 pieces leaves the later ones at 0.
  for (int value : MergeCounterValues()) counters[value] = 0;
  if (text.empty()) return counters;
  const std::vector<std::string_view> pieces = SplitAtColons(text);
  const std::vector<int> values = MergeCounterValues();
  for (size_t i = 0; i < pieces.size(); ++i) {
    const auto count = ParseDecimal(pieces[i]);
    if (!count) return std::nullopt;
    // Pieces past the thirteenth are dropped only after being parsed, so a bad one there still
    // refuses the whole text.
    if (i < values.size()) counters[values[i]] = *count;
  }
  return counters;
}
