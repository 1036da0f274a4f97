/*
 * Turns the argument list into three folder paths, or into nothing once a fault was reported. The
 * loop runs to its end before the result is decided, so one run can report several faults
 * together.
 */
#include "assetgen/CommandLine.h"

#include <string>

namespace qv::assetgen {

std::optional<BakeSettings> ParseCommandLine(std::span<const std::string_view> args, Diagnostics& diagnostics) {
  BakeSettings settings;
  // The list may already hold lines when it is passed in, so only growth beyond this count means
  // the parse failed.
  const std::size_t errorsBefore = diagnostics.Lines().size();
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::filesystem::path* target = args[i] == "--recipes" ? &settings.recipes
                                    : args[i] == "--data"  ? &settings.data
                                    : args[i] == "--out"   ? &settings.out
                                                           : nullptr;
    if (target == nullptr) {
      diagnostics.Error("unknown argument '" + std::string(args[i]) + "'");
    } else if (i + 1 >= args.size()) {
      diagnostics.Error(std::string(args[i]) + " needs a folder");
    } else {
      *target = std::filesystem::path(args[++i]);
    }
  }
  if (settings.recipes.empty() || settings.data.empty() || settings.out.empty()) {
    diagnostics.Error("usage: assetgen --recipes DIR --data DIR --out DIR");
  }
  if (diagnostics.Lines().size() != errorsBefore) return std::nullopt;
  return settings;
}

}  // namespace qv::assetgen
