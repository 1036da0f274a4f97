#pragma once
// One bake: copy the data folder and the fonts, draw every recipe's pictures,
// synthesise its sounds.

#include "assetgen/CommandLine.h"
#include "assetgen/FileSync.h"
#include "assetgen/RecipeReader.h"
#include "assetgen/Recipes.h"

namespace qv::assetgen {

// Every *.json under the folder, in name order so bakes are repeatable.
Recipes LoadRecipes(const std::filesystem::path& folder, Diagnostics& diagnostics);

// Nothing is written unless every recipe reads cleanly. True when all went well.
bool Bake(const BakeSettings& settings, Diagnostics& diagnostics, WriteTally& tally);

}  // namespace qv::assetgen
