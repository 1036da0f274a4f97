/*
 * Walks the whole output folder first, then removes the files the tally does not name, then the
 * empty folders. Finishing the walk before the first removal means a failed listing deletes
 * nothing. The tally's outputs must be complete by then and hold normalised paths, as the lookup
 * compares them with such.
 */
#include "assetgen/StaleOutputs.h"

#include <algorithm>
#include <vector>

namespace qv::assetgen {

namespace fs = std::filesystem;

void RemoveStaleOutputs(const fs::path& out, Diagnostics& diagnostics, WriteTally& tally) {
  std::error_code error;
  if (!fs::is_regular_file(out / kBakeStamp, error)) return;
  std::vector<fs::path> stale;
  std::vector<fs::path> folders;
  for (fs::recursive_directory_iterator it(out, error), end; !error && it != end; it.increment(error)) {
    const fs::path path = it->path().lexically_normal();
    // The entry itself, not what a link names.
    const fs::file_status status = it->symlink_status(error);
    if (error) break;
    if (fs::is_directory(status)) {
      folders.push_back(path);
    } else if (path != (out / kBakeStamp).lexically_normal() && !tally.outputs.contains(path)) {
      stale.push_back(path);
    }
  }
  if (error) {
    diagnostics.Error("cannot list '" + out.string() + "': " + error.message());
    return;
  }
  // Directory order is unspecified; sorting makes the report the same each time.
  std::sort(stale.begin(), stale.end());
  for (const fs::path& file : stale) {
    // False without an error means the file was already gone, so it is not counted.
    const bool removed = fs::remove(file, error);
    if (error) {
      diagnostics.Error("cannot remove the stale '" + file.string() + "': " + error.message());
      continue;
    }
    if (removed) tally.removed.push_back(file.lexically_relative(out.lexically_normal()));
  }
  // Deepest first, so a folder whose folders all go goes too.
  std::sort(folders.rbegin(), folders.rend());
  for (const fs::path& folder : folders) {
    if (fs::is_empty(folder, error)) fs::remove(folder, error);
  }
}

}  // namespace qv::assetgen
