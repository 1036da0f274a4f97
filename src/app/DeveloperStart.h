#pragma once

#include "platform/scene/Component.h"

namespace qv {
class Scene;
}

// The developer start: begins a game of one mode as soon as loading has
// finished, as if the player had chosen it on the home screen, then leaves.
// Levels begin with the stored level (within what is unlocked), set up as
// its button on the level select does; a stored board plays on instead, in
// that level.
class DeveloperStart : public qv::Component {
 public:
  int mode = 0;

  // Adds one to the scene, last, so it runs after the game flow's frame.
  static void AddTo(qv::Scene& scene, int mode);
  // The level a developer start in level mode plays: the stored one, within
  // the unlocked levels (level 1 while the mode is locked) and the table.
  static int LevelToStart();

 protected:
  void OnFrame() override;
};
