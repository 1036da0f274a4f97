/*
 * Makes one complete recipe document for each look by filling the look's values into the shared
 * part. ExpandLooks takes "looks" out of a copy, lets a LookFiller walk the rest for each entry
 * and then sets that entry's folder. LookFiller rebuilds the JSON tree recursively and carries the
 * field path along for its error lines. A look whose filling reports an error is left out, while
 * the others are still expanded and checked.
 */
#include "assetgen/RecipeLooks.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace qv::assetgen {
namespace {

// The cast matters: std::isalnum is undefined for negative values, which a plain char can hold for
// non-ASCII text.
bool IsNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// "$name" (letters, digits, '_'): a reference to a value of the look; any other text stands as it is.
std::optional<std::string> Reference(const nlohmann::json& node) {
  if (!node.is_string()) return std::nullopt;
  const auto& text = node.get_ref<const std::string&>();
  // A lone "$" or a text such as "$a-b" is no reference and stays ordinary text.
  if (text.size() < 2 || text[0] != '$' || !std::all_of(text.begin() + 1, text.end(), IsNameCharacter)) {
    return std::nullopt;
  }
  return text.substr(1);
}

// Keeps references to all three arguments, so they must outlive the filler. `values` must be a
// JSON object, which ExpandLooks checks first.
class LookFiller {
 public:
  // `name` is how error lines call the look.
  LookFiller(const nlohmann::json& values, const std::string& name, Diagnostics& diagnostics)
      : values_(values), name_(name), diagnostics_(diagnostics) {}

  // `node` with every reference replaced; null where a reference is to null.
  nlohmann::json Fill(const nlohmann::json& node, const std::string& path) const {
    // The value goes in as it is and is not filled again, so a "$name" inside a look's value
    // remains plain text.
    if (const auto reference = Reference(node)) return Value(*reference, path);
    if (node.is_object()) {
      nlohmann::json filled = nlohmann::json::object();
      for (const auto& [key, child] : node.items()) {
        nlohmann::json value = Fill(child, path.empty() ? key : path + "." + key);
        // A null member is left out, so readers see the field as absent and use their fallback.
        // This also drops nulls written in the recipe itself.
        if (!value.is_null()) filled[key] = std::move(value);
      }
      return filled;
    }
    if (node.is_array()) {
      nlohmann::json filled = nlohmann::json::array();
      for (std::size_t i = 0; i < node.size(); ++i) {
        // List elements stay even when null, so the positions of those after them do not move.
        filled.push_back(Fill(node[i], path + "[" + std::to_string(i) + "]"));
      }
      return filled;
    }
    return node;
  }

 private:
  nlohmann::json Value(const std::string& reference, const std::string& path) const {
    const auto it = values_.find(reference);
    if (it != values_.end()) return *it;
    diagnostics_.Error(name_ + ": field '" + path + "': the look has no value \"" + reference + "\"");
    // The null only lets the walk go on and report further missing values; ExpandLooks discards
    // the look afterwards.
    return nullptr;
  }

  const nlohmann::json& values_;
  const std::string& name_;
  Diagnostics& diagnostics_;
};

}  // namespace

std::vector<LookRecipe> ExpandLooks(const nlohmann::json& document, const std::string& name,
                                    Diagnostics& diagnostics) {
  const auto looks = document.find("looks");
  if (looks == document.end()) return {{document, name}};

  // A copy, since `document` is const. "looks" goes first, or each look would be filled into the
  // list of looks as well.
  nlohmann::json shared = document;
  shared.erase("looks");
  const Fields recipe(document, name, "", diagnostics);
  std::vector<LookRecipe> expanded;
  const std::vector<Fields> entries = recipe.Objects("looks");
  // Objects() accepts an empty list without complaint, so that case is reported here.
  if (looks->is_array() && looks->empty()) recipe.Fail("looks", "a list of at least one look is required");
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string folder = entries[i].Text("folder");
    const nlohmann::json* values = entries[i].Raw("values");
    if (values == nullptr || !values->is_object()) {
      entries[i].Fail("values", "expected an object of named values");
      continue;
    }
    const std::string look = name + " (look " + folder + ")";
    // Counted after the folder was read: a bad folder is reported, but the look is still filled so
    // that its other faults show too.
    const std::size_t errorsBefore = diagnostics.Lines().size();
    nlohmann::json one = LookFiller(*values, look, diagnostics).Fill(shared, "");
    // A look with a missing value is not read on: its holes would only repeat the fault.
    if (diagnostics.Lines().size() != errorsBefore) continue;
    // Set after filling, so it replaces any folder the shared part gives.
    one["folder"] = folder;
    expanded.push_back({std::move(one), look});
  }
  return expanded;
}

}  // namespace qv::assetgen
