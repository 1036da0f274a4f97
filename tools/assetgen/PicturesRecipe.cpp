#include "assetgen/LayerParser.h"
#include "assetgen/Recipes.h"

namespace qv::assetgen {
namespace {

// Far above any screen the game targets; guards against a typo allocating gigabytes.
constexpr int kMaxPictureSide = 4096;

}  // namespace

void ReadPicturesRecipe(const Fields& recipe, Recipes& recipes) {
  const std::string folder = recipe.Text("folder");
  // A file's "colours" holds for each of its pictures that names none.
  const int colours = ReadColours(recipe);
  for (const Fields& entry : recipe.Objects("pictures")) {
    Picture picture;
    picture.recipe = recipe.File();
    picture.output = OutputPath(entry, "name", folder, entry.Text("name"));
    picture.width = entry.IntegerIn("width", 1, kMaxPictureSide);
    picture.height = entry.IntegerIn("height", 1, kMaxPictureSide);
    picture.layers = ParseLayers(entry, picture.width, picture.height, true);
    picture.colours = ReadColours(entry, colours);
    if (!picture.output.empty()) recipes.pictures.push_back(std::move(picture));
  }
}

}  // namespace qv::assetgen
