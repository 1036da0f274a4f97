// Every input a fuzzer stopped on (tests/fuzz/regressions/<target>/) and every
// seed (tests/fuzz/seeds/<target>/) goes through its target's entry again, in
// the normal suite: a fault once found stays found.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "fuzz/FuzzEntries.h"
#include "support/TestFiles.h"

namespace {

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code none;  // a target with no kept input has no folder
  for (const auto& entry : std::filesystem::directory_iterator(folder, none)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

TEST(FuzzRegressionTest, EveryKeptInputAndSeedPassesItsReader) {
  const std::filesystem::path root = QUORVEX_FUZZ_DIR;
  size_t fed = 0;
  for (const fuzz::Entry& entry : fuzz::Entries()) {
    for (const char* kind : {"regressions", "seeds"}) {
      for (const std::filesystem::path& file : FilesIn(root / kind / entry.name)) {
        SCOPED_TRACE(file.string());
        EXPECT_EQ(entry.run(qv::test::ReadBytes(file)), "");
        ++fed;
      }
    }
  }
  // A moved folder must not pass by feeding nothing.
  EXPECT_GT(fed, 0u) << "no kept input under " << root;
}

}  // namespace
