#pragma once

#include <filesystem>

// A new folder under the system's temporary folder, removed with all it
// holds when this goes: where a run that keeps nothing writes its files.
// Empty when the folder could not be made.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};
