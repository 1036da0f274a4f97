#pragma once
// A long-lived output folder keeps what earlier bakes made and this one no
// longer does (a font since subset under another name, sounds since
// re-encoded, a picture a skin now borrows from its fallback). The game
// would ship them; after a clean bake they are taken out.

#include <filesystem>

#include "assetgen/FileSync.h"
#include "assetgen/RecipeReader.h"

namespace qv::assetgen {

// The build's stamp beside the outputs, which marks a folder a bake made.
inline constexpr const char* kBakeStamp = ".baked";

// Removes every file under `out` that is not among `tally.outputs`, and the
// folders that leaves empty, noting each in `tally.removed`. Only a folder
// holding the stamp (an earlier bake's) is cleaned, so an output folder named
// by mistake loses nothing; the stamp itself stays. Links are removed, never
// followed. Failures become error lines.
void RemoveStaleOutputs(const std::filesystem::path& out, Diagnostics& diagnostics, WriteTally& tally);

}  // namespace qv::assetgen
