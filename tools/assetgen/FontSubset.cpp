#include "assetgen/FontSubset.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "assetgen/FileSync.h"

extern char** environ;

namespace qv::assetgen {

namespace {

constexpr const char* kSubsetter = "pyftsubset";

// Runs the program found on PATH with these arguments, no shell in between;
// an empty text when it ran and exited with 0, otherwise what went wrong.
std::string Run(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  if (const int error = posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ); error != 0) {
    return std::string("cannot start ") + argv[0] + ": " + std::strerror(error) +
           " (install the Debian package fonttools)";
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return std::string("lost ") + argv[0] + ": " + std::strerror(errno);
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::string(argv[0]) + " failed";
  return {};
}

}  // namespace

std::optional<std::vector<std::uint8_t>> SubsetFont(const SubsetRequest& request, Diagnostics& diagnostics) {
  std::error_code error;
  std::filesystem::create_directories(request.scratch.parent_path(), error);
  const std::string problem = Run({
      kSubsetter,
      request.source.string(),
      "--font-number=" + std::to_string(request.faceIndex),
      "--text=" + request.glyphs,
      // Every layout rule the kept glyphs take part in, and the outline of
      // the missing-glyph box, so nothing draws differently from the whole font.
      "--layout-features=*",
      "--notdef-outline",
      // The font editor's time stamp table means nothing to a renderer.
      "--drop-tables+=FFTM",
      "--output-file=" + request.scratch.string(),
  });
  std::optional<std::vector<std::uint8_t>> bytes;
  if (problem.empty()) bytes = ReadBytes(request.scratch);
  std::filesystem::remove(request.scratch, error);
  if (!bytes) {
    diagnostics.Error("cannot subset '" + request.source.string() + "': " +
                      (problem.empty() ? std::string("no output") : problem));
  }
  return bytes;
}

}  // namespace qv::assetgen
