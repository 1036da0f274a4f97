#pragma once

#include <string>

namespace qv::test {

// Runner lines for a classic game from the home screen's play button of a
// fresh install: the tutorial's shot into the middle, two 2s into column 1
// (they merge with the tutorial's 2 for the game's 4 points), then bricks
// into column 4 that never merge, 8 and 16 by turns, until the stack crosses
// the game-over line: six rows hang above it, the seventh reaches below it
// and the continue is offered. A dump after each of the last two shots.
inline std::string PlayUntilTheStackCrossesTheLine() {
  std::string script =
      "settle\n"
      "click Canvas/Panels/Home/Play\n"
      "settle\n"
      "shoot 2  # the tutorial's shot\n"
      "settle\n"
      "next 2\nshoot 1\nsettle\n"
      "next 2\nshoot 1\nsettle\n";
  for (int row = 1; row <= 7; ++row) {
    script += "next " + std::to_string(row % 2 ? 8 : 16) + "\nshoot 4\nsettle\n";
    if (row >= 6) script += "dump\n";
  }
  return script;
}

}  // namespace qv::test
