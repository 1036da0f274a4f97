/*
 * Brings files to a wanted content and reports how each attempt ended. CopyTree lists a folder and
 * passes each file to CopyIfChanged, which reads it whole and leaves the comparison and the
 * replacement to WriteIfChanged. The results come back to CopyTree, which enters them in the
 * tally; the other two do not touch a tally, so that is left to whoever calls them directly.
 */
#include "assetgen/FileSync.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace qv::assetgen {

namespace fs = std::filesystem;

void WriteTally::Add(const fs::path& target, WriteResult result) {
  // Normalised so that a/./b and a/b count as one output.
  outputs.insert(target.lexically_normal());
  switch (result) {
    case WriteResult::Unchanged: ++unchanged; break;
    case WriteResult::Written: ++written; break;
    case WriteResult::Failed: ++failed; break;
  }
}

std::optional<std::vector<std::uint8_t>> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return bytes;
}

WriteResult WriteIfChanged(const fs::path& target, std::span<const std::uint8_t> bytes, Diagnostics& diagnostics) {
  // A target that cannot be read counts as different. Comparing with both ends given also fails
  // when only the lengths differ.
  if (const auto existing = ReadBytes(target);
      existing && std::equal(existing->begin(), existing->end(), bytes.begin(), bytes.end())) {
    return WriteResult::Unchanged;
  }
  std::error_code error;
  fs::create_directories(target.parent_path(), error);
  if (error) {
    diagnostics.Error("cannot create folder '" + target.parent_path().string() + "': " + error.message());
    return WriteResult::Failed;
  }
  fs::path temporary = target;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the last bytes, so a full disk may show only here; the check has to come
    // after it, and the rename after both.
    out.close();
    if (!out) {
      fs::remove(temporary, error);
      diagnostics.Error("cannot write '" + temporary.string() + "'");
      return WriteResult::Failed;
    }
  }
  fs::rename(temporary, target, error);
  if (error) {
    diagnostics.Error("cannot replace '" + target.string() + "': " + error.message());
    // This overwrites the error, so the message above is built first.
    fs::remove(temporary, error);
    return WriteResult::Failed;
  }
  return WriteResult::Written;
}

WriteResult CopyIfChanged(const fs::path& from, const fs::path& to, Diagnostics& diagnostics) {
  const auto bytes = ReadBytes(from);
  if (!bytes) {
    diagnostics.Error("cannot read '" + from.string() + "'");
    return WriteResult::Failed;
  }
  return WriteIfChanged(to, *bytes, diagnostics);
}

void CopyTree(const fs::path& from, const fs::path& to, Diagnostics& diagnostics, WriteTally& tally) {
  std::error_code error;
  std::vector<fs::path> files;
  for (fs::recursive_directory_iterator it(from, error), end; !error && it != end; it.increment(error)) {
    if (it->is_regular_file()) files.push_back(it->path());
  }
  if (error) {
    diagnostics.Error("cannot list '" + from.string() + "': " + error.message());
    return;
  }
  // Files are copied only after the whole listing succeeded, in an order that does not depend on
  // the file system.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    const fs::path target = to / fs::relative(file, from);
    tally.Add(target, CopyIfChanged(file, target, diagnostics));
  }
}

}  // namespace qv::assetgen
