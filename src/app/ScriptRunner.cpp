/*
 * Plays parsed commands on the running game. Run hands each one to Execute, which acts on the
 * input, the loop, the handlers or the host; waits, taps, clicks, shots and settle step the game
 * through RunFrames, where the optional check runs too. A false passed back up means the script
 * ends: with no reason and an empty broken_ it is an ordinary quit, otherwise a failure.
 */
#include "app/ScriptRunner.h"

#include <vector>

#include "ads/SDKCallBack.h"
#include "app/GameAtRest.h"
#include "app/GameApp.h"
#include "app/PressPoints.h"
#include "board/GamePlayManager.h"
#include "board/Next.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"

namespace {

// settle gives up after this much game time.
constexpr double kSettleSeconds = 30;

}  // namespace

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

bool ScriptRunner::Run(const std::vector<ScriptCommand>& commands, std::string& error) {
  for (const ScriptCommand& command : commands) {
    std::string why;
    if (Execute(command, why)) continue;
    // A broken rule takes the place of any other reason, and it has to be looked at before the
    // empty why below, which would report success.
    if (!broken_.empty()) why = "invariant broken at frame " + std::to_string(app_->engine().clock.frameCount()) + ": " + broken_;
    // No reason means that the script or the game asked to quit, which is a normal end.
    if (why.empty()) return true;
    error = "line " + std::to_string(command.line) + ": " + why + ": " + command.text;
    return false;
  }
  return true;
}

bool ScriptRunner::RunFrames(int64_t frames) {
  for (int64_t i = 0; i < frames; ++i) {
    if (!app_->Frame()) return false;
    // The check's answer replaces broken_ after each frame, so it stays empty until the first
    // failure, which stops the loop.
    if (check_ && !(broken_ = check_()).empty()) return false;
  }
  return !app_->loop().quitting();
}

bool ScriptRunner::PressAndRelease(qv::Vec2 screen) {
  // The press and the release each get a frame of their own, as a finger's would.
  qv::Input& input = app_->engine().input;
  input.PointerDown(screen);
  // When the run ends during the press's frame, the release is not sent.
  if (!RunFrames(1)) return false;
  input.PointerUp(screen);
  return RunFrames(1);
}

bool ScriptRunner::Shoot(int column) { return PressAndRelease(ShotPoint(app_->engine(), column)); }

bool ScriptRunner::Click(const std::string& path, std::string& why) {
  const std::optional<qv::Vec2> point = ClickPoint(app_->engine(), app_->scene(), path, why);
  // False has two meanings here: with why set there was no point to press, and with why empty the
  // run ended during the press. TryClick in Execute tells them apart by that.
  return point && PressAndRelease(*point);
}

bool ScriptRunner::Settle() {
  const auto limit = static_cast<int64_t>(kSettleSeconds / qv::Clock::kStepSeconds);
  // Rest is tested before each step, so a board already at rest costs no frame. Reaching the limit
  // is no error: the script goes on with its next line.
  for (int64_t frame = 0; frame < limit; ++frame) {
    if (GameAtRest(app_->scene())) return true;
    if (!RunFrames(1)) return false;
  }
  return true;
}

bool ScriptRunner::Execute(const ScriptCommand& command, std::string& why) {
  qv::Input& input = app_->engine().input;
  switch (command.kind) {
    case ScriptCommand::Kind::Frames:
      return RunFrames(command.frames);
    case ScriptCommand::Kind::Press:
      // Press, Move and Release step no frame themselves; a later line has to.
      input.PointerDown(input.ViewportToScreen(command.viewport));
      return true;
    case ScriptCommand::Kind::Move:
      input.PointerMove(input.ViewportToScreen(command.viewport));
      return true;
    case ScriptCommand::Kind::Release:
      input.PointerUp(input.pointerPosition());
      return true;
    case ScriptCommand::Kind::Tap:
      return PressAndRelease(input.ViewportToScreen(command.viewport));
    case ScriptCommand::Kind::Click:
      return Click(command.object, why);
    case ScriptCommand::Kind::TryClick:
      // An object not there to click is passed over; a quit still ends the run.
      if (Click(command.object, why)) return true;
      if (why.empty()) return false;
      why.clear();
      return true;
    case ScriptCommand::Kind::Shoot:
      return Shoot(command.number);
    case ScriptCommand::Kind::Settle:
      return Settle();
    case ScriptCommand::Kind::Next:
      // Only the value changes, the index is passed back as it was; without a Next the line does
      // nothing.
      if (Next* next = GamePlayManager::Instance()->m_Next.get()) next->Init(next->Index(), command.number);
      return true;
    case ScriptCommand::Kind::Call:
      app_->handlers().Call(command.call);
      // A handler may have asked the game to quit; why stays empty, so Run counts that as a normal
      // end.
      return !app_->loop().quitting();
    case ScriptCommand::Kind::Dump:
      *out_ << dump_.Build(app_->engine(), app_->scene()).dump() << std::endl;
      return true;
    case ScriptCommand::Kind::Quit:
      app_->loop().Quit();
      return false;
    case ScriptCommand::Kind::Background:
      app_->loop().EnterBackground();
      return !app_->loop().quitting();
    case ScriptCommand::Kind::Foreground:
      app_->loop().EnterForeground();
      return !app_->loop().quitting();
    case ScriptCommand::Kind::Host:
      app_->engine().host.Send(SDKCallBack::kHostName, command.method, command.message);
      return true;
  }
  return true;
}
