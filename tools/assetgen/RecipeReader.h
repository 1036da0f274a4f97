#pragma once
// Typed reading of recipe JSON. Every malformed field becomes one error line
// naming the file and the field's path ("palette[3].top"); the reader then
// hands back a harmless default so parsing can go on and report every fault.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assetgen/Color.h"
#include "assetgen/Geometry.h"

namespace qv::assetgen {

class Diagnostics {
 public:
  void Error(std::string line) { lines_.push_back(std::move(line)); }
  bool HasErrors() const { return !lines_.empty(); }
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

class Fields {
 public:
  Fields(const nlohmann::json& node, std::string file, std::string path, Diagnostics& diagnostics);

  bool Has(std::string_view key) const;

  float Number(std::string_view key) const;
  float Number(std::string_view key, float fallback) const;
  int Integer(std::string_view key) const;
  int Integer(std::string_view key, int fallback) const;
  // A required whole number from `low` to `high`; `low` when it is not one.
  int IntegerIn(std::string_view key, int low, int high) const;
  std::string Text(std::string_view key) const;
  std::string Text(std::string_view key, std::string fallback) const;
  Rgba Color(std::string_view key) const;
  Rgba Color(std::string_view key, Rgba fallback) const;
  // [x, y]
  Vec2 Point(std::string_view key) const;
  std::vector<Vec2> Points(std::string_view key) const;

  // An object field; nothing (and no error) when absent.
  std::optional<Fields> Object(std::string_view key) const;
  // An array of objects; an error when absent and `required`.
  std::vector<Fields> Objects(std::string_view key, bool required = true) const;
  // The raw value of a field, for fields of more than one form.
  const nlohmann::json* Raw(std::string_view key) const;

  void Fail(std::string_view key, std::string_view message) const;
  const std::string& File() const { return file_; }

 private:
  std::string PathOf(std::string_view key) const;
  const nlohmann::json* Find(std::string_view key) const;

  const nlohmann::json& node_;
  std::string file_;
  std::string path_;
  Diagnostics& diagnostics_;
};

// Reads a colour from a JSON value (a "#rrggbb" text); nothing if it is not one.
std::optional<Rgba> ColorFromJson(const nlohmann::json& value);

}  // namespace qv::assetgen
