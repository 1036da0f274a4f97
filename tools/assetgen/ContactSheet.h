#pragma once
// One picture for reviewing every baked skin side by side: a row a skin with
// its blocks 2 … 8192 and the bonus block, its background, tray and panel.

#include <filesystem>

#include "assetgen/RecipeReader.h"

namespace qv::assetgen {

// Reads the skins under `resources`/UI (every folder with a block 2) and
// writes the sheet to `file`; false, with error lines, when nothing could be
// drawn or written.
bool WriteContactSheet(const std::filesystem::path& resources, const std::filesystem::path& file,
                       Diagnostics& diagnostics);

}  // namespace qv::assetgen
