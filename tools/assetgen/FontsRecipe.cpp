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
    recipes.fonts.push_back({recipe.File(), source, out.lexically_normal().generic_string()});
  }
}

}  // namespace qv::assetgen
