#pragma once
// Writing outputs safely: a file is replaced whole (written beside it under a
// temporary name, then renamed) and left alone when its bytes would not change,
// so rebuilds stay quick and nothing that depends on its time stamp reruns.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "assetgen/RecipeReader.h"

namespace qv::assetgen {

enum class WriteResult { Unchanged, Written, Failed };

// What a bake made: counts for its summary line, and every file it wrote or
// found already right, so what it did not make can be told apart.
struct WriteTally {
  int written = 0;
  int unchanged = 0;
  int failed = 0;
  std::set<std::filesystem::path> outputs;  // lexically normal
  std::vector<std::filesystem::path> removed;  // stale files taken out, relative to the output folder
  void Add(const std::filesystem::path& target, WriteResult result);
};

std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& path);

// Creates missing parent folders. Failures become an error line.
WriteResult WriteIfChanged(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                           Diagnostics& diagnostics);
WriteResult CopyIfChanged(const std::filesystem::path& from, const std::filesystem::path& to,
                          Diagnostics& diagnostics);
// Every regular file under `from`, to the same relative place under `to`.
void CopyTree(const std::filesystem::path& from, const std::filesystem::path& to, Diagnostics& diagnostics,
              WriteTally& tally);

}  // namespace qv::assetgen
