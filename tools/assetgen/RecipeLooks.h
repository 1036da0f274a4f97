#pragma once
// One recipe drawn in several looks. A recipe with "looks" (a list of
// { "folder", "values" }) stands for one recipe a look: its "folder" is the
// look's, and every text "$name" (letters, digits and _) in it is replaced by the look's value of that
// name — a colour, a paint, an effect, any JSON. A value of null leaves the
// field it fills out. So the skins that share a shape language keep one layer
// list and differ only in what their values say.

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "assetgen/RecipeReader.h"

namespace qv::assetgen {

struct LookRecipe {
  nlohmann::json document;
  std::string name;  // how error lines call it: the file, and the look's folder when it is one look of several
};

// The recipes `document` stands for: one a look, or the document itself when
// it has no looks. A fault becomes an error line naming `name` and the field.
std::vector<LookRecipe> ExpandLooks(const nlohmann::json& document, const std::string& name,
                                    Diagnostics& diagnostics);

}  // namespace qv::assetgen
