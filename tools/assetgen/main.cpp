// assetgen --recipes DIR --data DIR --out DIR
// Bakes the game's resources; exits non-zero after printing every fault.
// assetgen --contact-sheet FILE --resources DIR
// Draws every baked skin of DIR side by side into FILE, for review.

#include <cstdio>
#include <string_view>
#include <vector>

#include "assetgen/Baker.h"
#include "assetgen/ContactSheet.h"

int main(int argc, char** argv) {
  using namespace qv::assetgen;
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  Diagnostics diagnostics;
  if (args.size() == 4 && args[0] == "--contact-sheet" && args[2] == "--resources") {
    const bool drawn = WriteContactSheet(args[3], args[1], diagnostics);
    for (const std::string& line : diagnostics.Lines()) std::fprintf(stderr, "assetgen: error: %s\n", line.c_str());
    return drawn ? 0 : 1;
  }
  WriteTally tally;
  const auto settings = ParseCommandLine(args, diagnostics);
  const bool ok = settings && Bake(*settings, diagnostics, tally);
  for (const std::string& line : diagnostics.Lines()) std::fprintf(stderr, "assetgen: error: %s\n", line.c_str());
  for (const auto& file : tally.removed) std::printf("assetgen: removed the stale '%s'\n", file.string().c_str());
  std::printf("assetgen: %d written, %d unchanged, %d failed, %zu stale removed\n", tally.written, tally.unchanged,
              tally.failed, tally.removed.size());
  return ok ? 0 : 1;
}
