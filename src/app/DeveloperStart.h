#pragma once

#include "platform/scene/Component.h"

namespace qv {
class Scene;
}

// The developer start: begins a game of one mode as soon as loading has
// finished, as if the player had chosen it on the home screen, then leaves.
class DeveloperStart : public qv::Component {
 public:
  int mode = 0;

  // Adds one to the scene, last, so it runs after the game flow's frame.
  static void AddTo(qv::Scene& scene, int mode);

 protected:
  void OnFrame() override;
};
