// The helpers the tests start the game's executable with: where it is, and
// paths written into a shell command line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/TestFiles.h"

namespace {

namespace fs = std::filesystem;

// Changes the working folder for a scope, and back.
class WorkingFolder {
 public:
  // before_ takes the current folder in the initialiser list, ahead of the change in the body;
  // read any later, it would hold the new folder.
  explicit WorkingFolder(const fs::path& folder) : before_(fs::current_path()) { fs::current_path(folder); }
  ~WorkingFolder() { fs::current_path(before_); }
  // A copy would change the process's folder a second time when it is destroyed.
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

 private:
  fs::path before_;
};

TEST(TestFilesTest, TheGameIsFoundBesideTheTestBinaryFromAnyWorkingFolder) {
  const fs::path game = qv::test::GameExecutable();
  ASSERT_TRUE(game.is_absolute()) << game;
  EXPECT_TRUE(fs::exists(game)) << game;
  EXPECT_EQ(access(game.c_str(), X_OK), 0) << game << " is not executable";
  EXPECT_TRUE(fs::is_directory(qv::test::BesideTestBinary() / "resources"));

  qv::test::TempFolder elsewhere;
  // Declared after elsewhere, so it is destroyed first and the process has left the temporary
  // folder before that folder's own object goes.
  const WorkingFolder inside(elsewhere.path());
  EXPECT_EQ(qv::test::GameExecutable(), game) << "the working folder must not move it";
}

TEST(TestFilesTest, AShellWordReachesTheCommandAsWritten) {
  qv::test::TempFolder folder;
  const fs::path out = folder.path() / "out.txt";
  const char* const paths[] = {
      "/tmp/plain/quorvex",  "/tmp/with space/data", "/tmp/it's/play.txt", "/tmp/'quoted'",
      "/tmp/$HOME/`id`/x;y", "/tmp/a\"b\\c",         "/tmp/*?[x]",         "/tmp/new\nline",
  };
  for (const char* path : paths) {
    // printf adds no newline, so the file must equal the path byte for byte. A badly quoted blank
    // would show: split in two words, "/tmp/with space/data" would be printed as
    // "/tmp/withspace/data".
    const std::string command = "printf %s " + qv::test::ShellWord(path) + " >" + qv::test::ShellWord(out);
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    EXPECT_EQ(qv::test::ReadBytes(out), path) << command;
  }
}

}  // namespace
