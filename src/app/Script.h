#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vec2.h"

// One line of a headless runner script, read and checked.
struct ScriptCommand {
  enum class Kind { Frames, Press, Move, Release, Tap, Click, TryClick, Shoot, Settle, Next, Call, Dump, Quit, Background, Foreground, Host };

  Kind kind = Kind::Frames;
  int line = 0;          // 1-based, for messages
  std::string text;      // the line as written, without its comment, for messages
  int64_t frames = 0;    // Frames: "frames N" and "seconds S" (in whole steps)
  qv::Vec2 viewport;     // Press, Move, Tap: fractions of the screen, (0,0) bottom-left
  int number = 0;        // Shoot: the column 0..4; Next: the block value
  std::string call;      // Call: "Class.Method(args)" as written
  std::string object;    // Click, TryClick: the scene object's path, checked when the line runs
  std::string method;    // Host: the message's method
  std::string message;   // Host: the message's text (may be empty)
};

// Reads a whole script: one command a line, '#' to the end of the line is a
// comment (outside double quotes), blank lines are skipped. The first mistake
// refuses the whole script, so nothing runs from a script that would stop
// half-way: error then reads "line 3: <what is wrong>: <the line>".
// What only the running game can tell (is the object a click names there?)
// is checked when the line runs.
std::optional<std::vector<ScriptCommand>> ParseScript(std::string_view text, std::string& error);

// Reads the file and parses it; error also names a file that cannot be read.
std::optional<std::vector<ScriptCommand>> LoadScript(const std::filesystem::path& file, std::string& error);
