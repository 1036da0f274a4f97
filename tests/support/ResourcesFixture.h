#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "support/EngineFixture.h"
#include "support/TestFiles.h"

namespace qv::test {

// Where the fixture's engine reads its resources: a new empty folder that the
// test fills, or the resources the build ships.
enum class ResourceRoot { Temporary, Build };

// The temporary folder, as a base of its own so that it is made before the
// engine that reads from it and removed only after that engine is gone.
class OwnResourceFolder {
 protected:
  explicit OwnResourceFolder(ResourceRoot root) {
    if (root == ResourceRoot::Temporary) folder_.emplace();
  }
  // The temporary folder's path; empty (the build's resources) when there is none.
  std::filesystem::path resourceFolder() const { return folder_ ? folder_->path() : std::filesystem::path(); }

  std::optional<TempFolder> folder_;
};

// A headless engine with a capturing log and an empty scene, over a temporary
// resources folder that the test writes (or the build's resources).
class ResourcesFixture : protected OwnResourceFolder, public EngineFixture {
 protected:
  explicit ResourcesFixture(ResourceRoot root = ResourceRoot::Temporary)
      : OwnResourceFolder(root), EngineFixture(resourceFolder()) {}

  // Writes a file ("Scenes/Board.json") under the temporary folder, making the
  // folders on its way.
  void WriteResource(const std::string& relativePath, const std::string& text) {
    if (!folder_) {
      ADD_FAILURE() << "WriteResource " << relativePath << ": the build's resources are not written by tests";
      return;
    }
    const std::filesystem::path file = folder_->path() / relativePath;
    std::filesystem::create_directories(file.parent_path());
    WriteBytes(file, text);
  }
};

}  // namespace qv::test
