#pragma once
// The characters the game can show: printable ASCII, the replacement mark a
// malformed text draws, and every character of every text in the JSON files
// under the given folders (text sheets, scenes, templates, tables, recipes).
// Computed at every bake, so a new text needs nothing done by hand.

#include <filesystem>
#include <span>
#include <string>

#include "assetgen/RecipeReader.h"

namespace qv::assetgen {

// Each character once, as UTF-8, in byte order. A JSON file that does not
// parse is an error line: its texts would otherwise go missing unnoticed.
std::string GameGlyphs(std::span<const std::filesystem::path> folders, Diagnostics& diagnostics);

}  // namespace qv::assetgen
