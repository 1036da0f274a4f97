#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/ScratchFolder.h"

namespace qv::test {

// A new folder under the system temp folder, removed with its contents.
using TempFolder = ::ScratchFolder;

inline std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be opened reads as an empty string.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The folder of the running test binary's own file, wherever it was started
// from: the build folder, which holds the game's executable and resources.
inline std::filesystem::path BesideTestBinary() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path() : self.parent_path();
}

// The game's executable built beside the test binary.
inline std::filesystem::path GameExecutable() { return BesideTestBinary() / "quorvex"; }

// The path as one word of a shell command line, whatever it holds.
inline std::string ShellWord(const std::filesystem::path& path) {
  std::string word = "'";
  for (const char c : path.string()) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return word + "'";
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace qv::test
