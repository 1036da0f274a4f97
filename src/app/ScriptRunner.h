#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/Script.h"
#include "app/StateDump.h"

class GameApp;

// Plays a parsed script on a booted game, one fixed step a frame (headless,
// or paced in a window): pointer commands in viewport fractions, handler
// calls, state lines.
class ScriptRunner {
 public:
  // State lines go to out, one JSON object a line, flushed at once so that a
  // reader sees each as it comes.
  ScriptRunner(GameApp& app, std::ostream& out, StateDump dump) : app_(&app), out_(&out), dump_(std::move(dump)) {}

  // Runs after every frame; a text it returns (a broken rule) stops the
  // script there, as "line N: invariant broken at frame F: <text>: <the line>".
  void CheckEveryFrame(std::function<std::string()> check) { check_ = std::move(check); }
  // What the check last returned: empty while nothing is broken.
  const std::string& broken() const { return broken_; }

  // Checks every call line against the registered handlers, before anything
  // runs; false with "line N: <why>: <the call>" in error.
  bool Check(const std::vector<ScriptCommand>& commands, std::string& error) const;
  // Runs the commands in order. Stops after quit, when the game asks to
  // quit, or at a line the game as it stands cannot run (a click on an
  // object that is not there to click): then false with
  // "line N: <why>: <the line>" in error.
  bool Run(const std::vector<ScriptCommand>& commands, std::string& error);

 private:
  // False once the game is quitting or the check found a rule broken.
  bool RunFrames(int64_t frames);
  // Press, a frame, release there, a frame.
  bool PressAndRelease(qv::Vec2 screen);
  // Press and release over the middle of a board column.
  bool Shoot(int column);
  // Press and release over the centre of the object's rectangle; false with
  // why set when the object is absent, not shown, or the pointer there lands
  // on nothing of it.
  bool Click(const std::string& path, std::string& why);
  // Runs until the board is at rest, at most 30 s of game time.
  bool Settle();
  // False when the script ends here; why is set when the line could not run.
  bool Execute(const ScriptCommand& command, std::string& why);

  GameApp* app_;
  std::ostream* out_;
  StateDump dump_;
  std::function<std::string()> check_;
  std::string broken_;
};
