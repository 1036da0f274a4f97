#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "skins/SkinType.h"

// The composite texts of the stored player data: decimal numbers joined with
// ':'. Parsing never trusts the text: a piece that is not what the format
// allows makes the whole text unreadable (nothing), so a damaged snapshot is
// dropped whole instead of half restored.

// The block values 2, 4, ..., 8192 whose merge counters the snapshot keeps.
inline constexpr int kMergeCounterCount = 13;
std::vector<int> MergeCounterValues();

// A value a stored column may hold: the bonus brick (-1) or a power of two
// from 2 to 16384 (one doubling above the board's largest block).
bool IsStoredBlockValue(int value);

// A whole piece in decimal ("-12", "7"; no blanks, no sign '+', fits 32 bits).
std::optional<int> ParseDecimal(std::string_view piece);

// Owned skins: ":" and the number of every owned skin, in the order given
// (the catalogue's): {DAY, Wooden} gives ":1:11", none gives "".
std::string FormatOwnedSkins(const std::vector<SkinType>& owned);
// The skins a stored list names, by number or by declared name; empty pieces
// and pieces that name no skin are skipped (the list only ever grants).
std::vector<SkinType> ParseOwnedSkins(std::string_view text);

// One board column from the top down: "2:16:4"; an empty column is "".
std::string FormatColumn(const std::vector<int>& values);
// Nothing when a piece is not a decimal integer or not a stored block value.
std::optional<std::vector<int>> ParseColumn(std::string_view text);

// The 13 merge counters of 2..8192 in that order; a value missing from the
// map counts 0.
std::string FormatMergeCounts(const std::map<int, int>& counters);
// Exactly the 13 counters: missing ones are 0, extra ones are ignored; the
// empty text is all zero. Nothing when any piece is not a decimal integer.
std::optional<std::map<int, int>> ParseMergeCounts(std::string_view text);
