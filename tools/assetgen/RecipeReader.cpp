/*
 * Looks up the fields of one JSON object, converts them to typed values and reports what does not
 * fit. The getters find a value through Find and report through Fail, which adds a line with the
 * field's full path to the shared Diagnostics. Object and Objects hand out further Fields for
 * nested objects, with a longer path and the same Diagnostics. A getter that fails still returns a
 * value, so callers learn of faults only from the error lines.
 */
#include "assetgen/RecipeReader.h"

namespace qv::assetgen {

// Node and diagnostics are held by reference and must outlive this object and the children made
// from it; file and path are its own copies.
Fields::Fields(const nlohmann::json& node, std::string file, std::string path, Diagnostics& diagnostics)
    : node_(node), file_(std::move(file)), path_(std::move(path)), diagnostics_(diagnostics) {}

// The root has an empty path, so its fields get no leading dot: "width" there, "pictures[2].width"
// further down.
std::string Fields::PathOf(std::string_view key) const {
  return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

// The pointer leads into the node itself and is null when the field is absent or the node is no
// object. A field holding JSON null is still found, so Has() is true for it.
const nlohmann::json* Fields::Find(std::string_view key) const {
  if (!node_.is_object()) return nullptr;
  const auto it = node_.find(key);
  return it == node_.end() ? nullptr : &*it;
}

bool Fields::Has(std::string_view key) const { return Find(key) != nullptr; }

const nlohmann::json* Fields::Raw(std::string_view key) const { return Find(key); }

// Only records the line; the caller must still return a default.
void Fields::Fail(std::string_view key, std::string_view message) const {
  diagnostics_.Error(file_ + ": field '" + PathOf(key) + "': " + std::string(message));
}

float Fields::Number(std::string_view key) const {
  const auto* value = Find(key);
  if (value == nullptr) {
    Fail(key, "missing (a number is required)");
    return 0;
  }
  if (!value->is_number()) {
    Fail(key, "expected a number, got " + value->dump());
    return 0;
  }
  return value->get<float>();
}

// The fallback covers an absent field only. One of the wrong type is reported and gives 0, and the
// other getters with a fallback likewise give their own default.
float Fields::Number(std::string_view key, float fallback) const { return Has(key) ? Number(key) : fallback; }

int Fields::Integer(std::string_view key) const {
  const auto* value = Find(key);
  if (value == nullptr) {
    Fail(key, "missing (a whole number is required)");
    return 0;
  }
  // Goes by how the number is written: 3 passes, while 3.0 is a floating-point value in JSON and
  // is refused.
  if (!value->is_number_integer()) {
    Fail(key, "expected a whole number, got " + value->dump());
    return 0;
  }
  return value->get<int>();
}

int Fields::Integer(std::string_view key, int fallback) const { return Has(key) ? Integer(key) : fallback; }

int Fields::IntegerIn(std::string_view key, int low, int high) const {
  const auto* value = Find(key);
  // Compared as long long before narrowing, so 5000000000 is refused rather than cut down to some
  // int within the range.
  if (value != nullptr && value->is_number_integer() && value->get<long long>() >= low &&
      value->get<long long>() <= high) {
    return value->get<int>();
  }
  Fail(key, "expected a whole number from " + std::to_string(low) + " to " + std::to_string(high) + ", got " +
                (value == nullptr ? std::string("nothing") : value->dump()));
  // The lower bound keeps the promise of the range, so a picture with a bad width goes on with 1
  // and not 0.
  return low;
}

std::string Fields::Text(std::string_view key) const {
  const auto* value = Find(key);
  if (value == nullptr) {
    Fail(key, "missing (a text is required)");
    return {};
  }
  if (!value->is_string()) {
    Fail(key, "expected a text, got " + value->dump());
    return {};
  }
  return value->get<std::string>();
}

std::string Fields::Text(std::string_view key, std::string fallback) const {
  return Has(key) ? Text(key) : std::move(fallback);
}

// A value that is not text and a text that ParseColor rejects give the same empty result;
// reporting is left to the caller.
std::optional<Rgba> ColorFromJson(const nlohmann::json& value) {
  if (!value.is_string()) return std::nullopt;
  return ParseColor(value.get_ref<const std::string&>());
}

Rgba Fields::Color(std::string_view key) const {
  const auto* value = Find(key);
  if (value == nullptr) {
    Fail(key, "missing (a colour like \"#rrggbb\" is required)");
    return {};
  }
  const auto color = ColorFromJson(*value);
  if (!color) {
    Fail(key, "expected a colour \"#rgb\", \"#rrggbb\" or \"#rrggbbaa\", got " + value->dump());
    return {};
  }
  return *color;
}

Rgba Fields::Color(std::string_view key, Rgba fallback) const { return Has(key) ? Color(key) : fallback; }

namespace {

// Needs exactly two numbers; [1, 2, 3] is refused, not shortened.
std::optional<Vec2> PointFromJson(const nlohmann::json& value) {
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
    return std::nullopt;
  return Vec2{value[0].get<float>(), value[1].get<float>()};
}

}  // namespace

Vec2 Fields::Point(std::string_view key) const {
  const auto* value = Find(key);
  // An absent field and a malformed one both end up empty here; `value` tells them apart for the
  // message.
  const auto point = value != nullptr ? PointFromJson(*value) : std::nullopt;
  if (!point) {
    Fail(key, value == nullptr ? "missing (a point [x, y] is required)" : "expected a point [x, y], got " + value->dump());
    return {};
  }
  return *point;
}

std::vector<Vec2> Fields::Points(std::string_view key) const {
  const auto* value = Find(key);
  if (value == nullptr || !value->is_array()) {
    Fail(key, "expected a list of points [[x, y], ...]");
    return {};
  }
  std::vector<Vec2> points;
  for (std::size_t i = 0; i < value->size(); ++i) {
    const auto point = PointFromJson((*value)[i]);
    if (!point) {
      Fail(std::string(key) + "[" + std::to_string(i) + "]", "expected a point [x, y], got " + (*value)[i].dump());
      // One bad point discards the whole list, so no outline with a point missing is passed on.
      // Points after it are not checked.
      return {};
    }
    points.push_back(*point);
  }
  return points;
}

// Empty can mean absent or of the wrong type; only the second adds an error line.
std::optional<Fields> Fields::Object(std::string_view key) const {
  const auto* value = Find(key);
  if (value == nullptr) return std::nullopt;
  if (!value->is_object()) {
    Fail(key, "expected an object, got " + value->dump());
    return std::nullopt;
  }
  return Fields(*value, file_, PathOf(key), diagnostics_);
}

std::vector<Fields> Fields::Objects(std::string_view key, bool required) const {
  const auto* value = Find(key);
  if (value == nullptr) {
    if (required) Fail(key, "missing (a list is required)");
    return {};
  }
  if (!value->is_array()) {
    Fail(key, "expected a list, got " + value->dump());
    return {};
  }
  std::vector<Fields> items;
  for (std::size_t i = 0; i < value->size(); ++i) {
    const std::string item = std::string(key) + "[" + std::to_string(i) + "]";
    if (!(*value)[i].is_object()) {
      Fail(item, "expected an object, got " + (*value)[i].dump());
      // Skips the bad element and goes on, so the result may be shorter than the JSON list. Paths
      // keep the original positions: from [{}, 5, {}] come two Fields, ending in [0] and [2].
      continue;
    }
    items.emplace_back((*value)[i], file_, PathOf(item), diagnostics_);
  }
  return items;
}

}  // namespace qv::assetgen
