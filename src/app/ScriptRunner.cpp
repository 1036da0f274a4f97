#include "app/ScriptRunner.h"

#include "app/GameApp.h"

bool ScriptRunner::Check(const std::vector<ScriptCommand>& commands, std::string& error) const {
  for (const ScriptCommand& command : commands) {
    if (command.kind != ScriptCommand::Kind::Call) continue;
    std::string why;
    if (!app_->handlers().Bind(command.call, why)) {
      error = "line " + std::to_string(command.line) + ": " + why + ": call " + command.call;
      return false;
    }
  }
  return true;
}

void ScriptRunner::Run(const std::vector<ScriptCommand>& commands) {
  for (const ScriptCommand& command : commands) {
    if (!Execute(command)) return;
  }
}

bool ScriptRunner::RunFrames(int64_t frames) {
  for (int64_t i = 0; i < frames; ++i) {
    if (!app_->loop().Frame(0)) return false;
  }
  return !app_->loop().quitting();
}

bool ScriptRunner::Execute(const ScriptCommand& command) {
  qv::Input& input = app_->engine().input;
  switch (command.kind) {
    case ScriptCommand::Kind::Frames:
      return RunFrames(command.frames);
    case ScriptCommand::Kind::Press:
      input.PointerDown(input.ViewportToScreen(command.viewport));
      return true;
    case ScriptCommand::Kind::Move:
      input.PointerMove(input.ViewportToScreen(command.viewport));
      return true;
    case ScriptCommand::Kind::Release:
      input.PointerUp(input.pointerPosition());
      return true;
    case ScriptCommand::Kind::Tap:
      // The press and the release each get a frame of their own, as a finger's would.
      input.PointerDown(input.ViewportToScreen(command.viewport));
      if (!RunFrames(1)) return false;
      input.PointerUp(input.pointerPosition());
      return RunFrames(1);
    case ScriptCommand::Kind::Call:
      app_->handlers().Call(command.call);
      return !app_->loop().quitting();
    case ScriptCommand::Kind::Dump:
      *out_ << dump_.Build(app_->engine(), app_->scene()).dump() << std::endl;
      return true;
    case ScriptCommand::Kind::Quit:
      app_->loop().Quit();
      return false;
  }
  return true;
}
