#include "app/GameAtRest.h"

#include <vector>

#include "app/DeveloperStart.h"
#include "board/GamePlayManager.h"
#include "flow/GameManager.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "ui/GameShow.h"

namespace {

// Shown but no longer open: the panel's exit has begun and it hides at the
// exit's end. Its Tweener flag says so too, except for an exit started by
// the action that ends the panel's own entrance, which clears the flag after
// that action has run.
bool Closing(const GameShow& panel) { return panel.gameObject().activeSelf() && !panel.UIState; }

}  // namespace

bool GameAtRest(const qv::Scene& scene) {
  if (!GameManager::Instance()->Resume()) return false;
  // An ad's report or a host message on its way is part of what a tap began.
  const qv::Engine& engine = scene.engine();
  if (engine.ads.reportsPending() || engine.host.pending()) return false;
  // The board first: it is cheap to ask, and while bricks move the scene
  // need not be searched for panels.
  using State = GamePlayManager::GameState;
  const GamePlayManager& board = *GamePlayManager::Instance();
  const State state = board.State();
  if (state == State::Tween || state == State::Check || state == State::LevelAnim) return false;
  if (board.AnyBrickAnimating() || board.AnyPendingStep()) return false;
  if (scene.FindComponent<DeveloperStart>(true)) return false;
  std::vector<GameShow*> panels;
  scene.root().GetComponentsInChildren(panels, true);
  for (const GameShow* panel : panels) {
    if (panel->Tweener || Closing(*panel)) return false;
  }
  return true;
}
