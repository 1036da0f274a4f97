/*
 * Checks each entry of the recipe's fonts list and appends the good ones to the shared recipes. A
 * faulty entry is skipped with continue, so the entries after it are still checked.
 */
#include <system_error>

#include "assetgen/Recipes.h"

namespace qv::assetgen {

void ReadFontsRecipe(const Fields& recipe, Recipes& recipes) {
  for (const Fields& font : recipe.Objects("fonts")) {
    const std::string source = font.Text("source");
    const std::string output = font.Text("out");
    const std::string package = font.Text("package", "");
    if (source.empty() || output.empty()) continue;
    std::error_code error;
    if (!std::filesystem::is_regular_file(source, error)) {
      font.Fail("source", "font file '" + source + "' not found" +
                              (package.empty() ? std::string() : " (install the Debian package " + package + ")"));
      continue;
    }
    const std::filesystem::path out(output);
    if (!StaysInside(out)) {
      font.Fail("out", "\"" + output + "\" is not a file name inside the output folder");
      continue;
    }
    // A null pointer, here or for the face, is no fault: it ends as no subsetting and face 0.
    const nlohmann::json* subset = font.Raw("subset");
    if (subset && !subset->is_boolean()) {
      font.Fail("subset", "expected true or false");
      continue;
    }
    const nlohmann::json* face = font.Raw("face");
    // The type is tested first, so get runs on integers only; 2.0 is refused, being a float to the
    // library.
    if (face && !(face->is_number_integer() && face->get<long long>() >= 0 && face->get<long long>() <= 255)) {
      font.Fail("face", "expected a whole number from 0 to 255");
      continue;
    }
    recipes.fonts.push_back({recipe.File(), source, out.lexically_normal().generic_string(),
                             face ? face->get<int>() : 0, subset && subset->get<bool>()});
  }
}

}  // namespace qv::assetgen
