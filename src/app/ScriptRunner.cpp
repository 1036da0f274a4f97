#include "app/ScriptRunner.h"

#include <vector>

#include "app/DeveloperStart.h"
#include "app/GameApp.h"
#include "app/TapTargets.h"
#include "board/GamePlayManager.h"
#include "board/Next.h"
#include "flow/GameManager.h"
#include "platform/Engine.h"
#include "platform/render/CanvasMapping.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Raycast.h"
#include "platform/ui/RectTransform.h"
#include "ui/GameShow.h"

namespace {

// Shots press this high up the screen: low, clear of the HUD.
constexpr float kShotViewportY = 0.2f;
// settle gives up after this much game time.
constexpr double kSettleSeconds = 30;

// Shown but no longer open: the panel's exit has begun and it hides at the
// exit's end. Its Tweener flag says so too, except for an exit started by
// the action that ends the panel's own entrance, which clears the flag after
// that action has run.
bool Closing(const GameShow& panel) { return panel.gameObject().activeSelf() && !panel.UIState; }

// The game has come to rest: loading is over and a developer start has
// fired, no panel is opening or closing, no brick moves, and the board is
// neither between a shot and its last merge nor playing the mission banner,
// nor running a timed step of its own (the bonus clear, the continue's
// return, the won level's banner). It waits for the player then, or has
// stopped.
bool AtRest(const qv::Scene& scene) {
  if (!GameManager::Instance()->Resume() || scene.FindComponent<DeveloperStart>(true)) return false;
  std::vector<GameShow*> panels;
  scene.root().GetComponentsInChildren(panels, true);
  for (const GameShow* panel : panels) {
    if (panel->Tweener || Closing(*panel)) return false;
  }
  using State = GamePlayManager::GameState;
  const GamePlayManager& board = *GamePlayManager::Instance();
  const State state = board.State();
  if (state == State::Tween || state == State::Check || state == State::LevelAnim) return false;
  return !board.AnyBrickAnimating() && !board.AnyPendingStep();
}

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
    if (!broken_.empty()) why = "invariant broken at frame " + std::to_string(app_->engine().clock.frameCount()) + ": " + broken_;
    if (why.empty()) return true;
    error = "line " + std::to_string(command.line) + ": " + why + ": " + command.text;
    return false;
  }
  return true;
}

bool ScriptRunner::RunFrames(int64_t frames) {
  for (int64_t i = 0; i < frames; ++i) {
    if (!app_->loop().Frame(0)) return false;
    if (check_ && !(broken_ = check_()).empty()) return false;
  }
  return !app_->loop().quitting();
}

bool ScriptRunner::PressAndRelease(qv::Vec2 screen) {
  // The press and the release each get a frame of their own, as a finger's would.
  qv::Input& input = app_->engine().input;
  input.PointerDown(screen);
  if (!RunFrames(1)) return false;
  input.PointerUp(screen);
  return RunFrames(1);
}

bool ScriptRunner::Shoot(int column) {
  qv::Engine& engine = app_->engine();
  const qv::Vec2 centre = GamePlayManager::Instance()->TouchColumnCentre(column);
  const float screenX = engine.renderer().mapping().DesignToScreen(centre).x;
  const float screenY = engine.input.ViewportToScreen({0, kShotViewportY}).y;
  return PressAndRelease({screenX, screenY});
}

bool ScriptRunner::Click(const std::string& path, std::string& why) {
  const qv::GameObject* object = app_->scene().FindByPath(path);
  if (!object) {
    why = "no object " + path + " in the scene";
    return false;
  }
  if (!object->activeInHierarchy()) {
    why = path + " is not shown";
    return false;
  }
  if (!object->GetComponent<qv::RectTransform>()) {
    why = path + " has no rectangle to click";
    return false;
  }
  const qv::Vec2 centre = RectCentre(*object);
  // The same look-up the pointer's press makes: what is drawn on top there.
  const qv::GameObject* hit = qv::RaycastTopmost(app_->scene().root(), centre);
  if (!hit) {
    why = path + " catches no pointer at its centre";
    return false;
  }
  if (hit != object && !hit->IsDescendantOf(*object)) {
    why = path + " catches no pointer at its centre: it lands on " + hit->Path();
    return false;
  }
  qv::Input& input = app_->engine().input;
  return PressAndRelease(qv::CanvasMapping(input.screenSize()).DesignToScreen(centre));
}

bool ScriptRunner::Settle() {
  const auto limit = static_cast<int64_t>(kSettleSeconds / qv::Clock::kStepSeconds);
  for (int64_t frame = 0; frame < limit; ++frame) {
    if (AtRest(app_->scene())) return true;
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
    case ScriptCommand::Kind::Shoot:
      return Shoot(command.number);
    case ScriptCommand::Kind::Settle:
      return Settle();
    case ScriptCommand::Kind::Next:
      if (Next* next = GamePlayManager::Instance()->m_Next.get()) next->Init(next->Index(), command.number);
      return true;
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
