/*
 * Loads recipes: file bytes become a JSON document, the document one recipe for each look, and
 * each of those goes to the reader its "kind" names. LoadRecipeFile only adds the reading of the
 * file to LoadRecipeText. Results collect in a local Recipes and move to the caller's only if no
 * error line was added on the way. The helpers at the end check output names and colour counts for
 * the recipe readers.
 */
#include "assetgen/Recipes.h"

#include <nlohmann/json.hpp>

#include "assetgen/FileSync.h"
#include "assetgen/RecipeLooks.h"

namespace qv::assetgen {
namespace {

void ReadRecipe(const nlohmann::json& document, const std::string& name, Diagnostics& diagnostics, Recipes& read) {
  const Fields recipe(document, name, "", diagnostics);
  // A missing or non-text "kind" comes back empty with its error already reported, so the chain
  // below adds no second line for it.
  const std::string kind = recipe.Text("kind");
  if (kind == "fonts") {
    ReadFontsRecipe(recipe, read);
  } else if (kind == "pictures") {
    ReadPicturesRecipe(recipe, read);
  } else if (kind == "blocks") {
    ReadBlocksRecipe(recipe, read);
  } else if (kind == "sounds") {
    ReadSoundsRecipe(recipe, read);
  } else if (!kind.empty()) {
    recipe.Fail("kind", "unknown recipe kind \"" + kind + "\" (fonts, pictures, blocks or sounds)");
  }
}

}  // namespace

void LoadRecipeFile(const std::filesystem::path& path, const std::string& name, Diagnostics& diagnostics,
                    Recipes& recipes) {
  const auto bytes = ReadBytes(path);
  if (!bytes) {
    diagnostics.Error(name + ": cannot read the file");
    return;
  }
  // The view points into `bytes`, which lives until this call returns.
  LoadRecipeText(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), name, diagnostics,
                 recipes);
}

void LoadRecipeText(std::string_view text, const std::string& name, Diagnostics& diagnostics, Recipes& recipes) {
  nlohmann::json document;
  try {
    document = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& error) {
    // The parser only reports by exception; its message carries the line and column.
    diagnostics.Error(name + ": not valid JSON: " + error.what());
    return;
  }
  if (!document.is_object()) {
    diagnostics.Error(name + ": a recipe must be a JSON object");
    return;
  }
  // `diagnostics` may already hold errors from other recipes, so the count is compared instead of
  // asking HasErrors().
  const std::size_t errorsBefore = diagnostics.Lines().size();
  Recipes read;
  for (const LookRecipe& one : ExpandLooks(document, name, diagnostics)) {
    // `read` grows across the looks; only the pictures added by this one are renamed below.
    const std::size_t firstPicture = read.pictures.size();
    ReadRecipe(one.document, one.name, diagnostics, read);
    // Error lines name the look; a picture names the file it came from.
    for (std::size_t i = firstPicture; i < read.pictures.size(); ++i) read.pictures[i].recipe = name;
  }
  // A recipe with any fault contributes nothing, so no half-read picture is drawn.
  if (diagnostics.Lines().size() != errorsBefore) return;
  for (FontCopy& font : read.fonts) recipes.fonts.push_back(std::move(font));
  for (Picture& picture : read.pictures) recipes.pictures.push_back(std::move(picture));
  for (Sound& sound : read.sounds) recipes.sounds.push_back(std::move(sound));
}

// Judges the text of the path without touching the disk. Any ".." part is refused, even in
// "a/../b", which would end up inside.
bool StaysInside(const std::filesystem::path& relative) {
  if (relative.empty() || relative.is_absolute()) return false;
  for (const auto& part : relative) {
    if (part == "..") return false;
  }
  return true;
}

std::string OutputPath(const Fields& owner, std::string_view key, const std::string& folder, const std::string& name,
                       std::string_view extension) {
  // Joining with an absolute name discards `folder`; the result is then absolute itself, and
  // StaysInside refuses it.
  const std::filesystem::path path = std::filesystem::path(folder) / (name + std::string(extension));
  // An empty name needs its own test, since folder and extension alone would still form a path
  // that stays inside.
  if (name.empty() || !StaysInside(path)) {
    owner.Fail(key, "\"" + path.string() + "\" is not a file name inside the output folder");
    // The empty result tells the caller to drop the entry, as ReadPicturesRecipe does.
    return {};
  }
  // One spelling on each platform: "a/./b.png" becomes "a/b.png", with forward slashes.
  return path.lexically_normal().generic_string();
}

// 0 stands for "not given". A value outside 4 to 256 is reported and read as 4.
int ReadColours(const Fields& owner) { return owner.Has("colours") ? owner.IntegerIn("colours", 4, 256) : 0; }

}  // namespace qv::assetgen
