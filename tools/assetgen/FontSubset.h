#pragma once
// Cutting a font down to the characters the game shows, with the font
// subsetter of Debian's fonttools (the program pyftsubset). Outlines, hinting
// and layout rules of the kept glyphs stay as they are, so text draws the
// same; the output is the same bytes for the same input.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "assetgen/RecipeReader.h"

namespace qv::assetgen {

struct SubsetRequest {
  std::filesystem::path source;
  int faceIndex = 0;               // the face taken from a collection (.ttc)
  std::string glyphs;              // UTF-8, each character once
  std::filesystem::path scratch;   // a file the subsetter may write, removed afterwards
};

// The subset font's bytes; nothing, with an error line, when the subsetter
// is missing or fails.
std::optional<std::vector<std::uint8_t>> SubsetFont(const SubsetRequest& request, Diagnostics& diagnostics);

}  // namespace qv::assetgen
