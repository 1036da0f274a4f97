#pragma once
// The baker's command line: assetgen --recipes DIR --data DIR --out DIR

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "assetgen/RecipeReader.h"

namespace qv::assetgen {

struct BakeSettings {
  std::filesystem::path recipes;
  std::filesystem::path data;
  std::filesystem::path out;
};

// The arguments after the program name; faults become error lines.
std::optional<BakeSettings> ParseCommandLine(std::span<const std::string_view> args, Diagnostics& diagnostics);

}  // namespace qv::assetgen
