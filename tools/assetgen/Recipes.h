#pragma once
// What the recipes ask for, once read: fonts to copy or subset, pictures to draw and
// sounds to synthesise.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "assetgen/Picture.h"
#include "assetgen/RecipeReader.h"
#include "assetgen/Sound.h"

namespace qv::assetgen {

struct FontCopy {
  std::string recipe;
  std::filesystem::path source;
  std::string output;  // relative to the output folder
  int faceIndex = 0;   // the face taken from a collection (.ttc); a subset keeps only it
  bool subset = false; // cut down to the characters the game's texts use
};

struct Recipes {
  std::vector<FontCopy> fonts;
  std::vector<Picture> pictures;
  std::vector<Sound> sounds;
};

// Reads one recipe file; `name` is how error lines call it. Faults become error
// lines and add nothing.
void LoadRecipeFile(const std::filesystem::path& path, const std::string& name, Diagnostics& diagnostics,
                    Recipes& recipes);
void LoadRecipeText(std::string_view text, const std::string& name, Diagnostics& diagnostics, Recipes& recipes);

// One reader per recipe kind.
void ReadFontsRecipe(const Fields& recipe, Recipes& recipes);
void ReadPicturesRecipe(const Fields& recipe, Recipes& recipes);
void ReadBlocksRecipe(const Fields& recipe, Recipes& recipes);
void ReadSoundsRecipe(const Fields& recipe, Recipes& recipes);

// The optional "colours" of a picture: the most colours its file keeps, 4 to
// 256, or 0 to keep every colour; `fallback` when absent.
int ReadColours(const Fields& owner, int fallback = 0);

// A relative path that cannot climb out of the folder it is taken in.
bool StaysInside(const std::filesystem::path& relative);
// "folder/name.png" (or another extension), or an error and empty when the name would leave the output folder.
std::string OutputPath(const Fields& owner, std::string_view key, const std::string& folder, const std::string& name,
                       std::string_view extension = ".png");

}  // namespace qv::assetgen
