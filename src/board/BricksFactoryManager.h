#pragma once

#include <string>

#include "core/MonoSingleton.h"

class Brick;

// Makes the board's bricks from their template, as children of its own
// object (which moves with the stack container).
class BricksFactoryManager : public Toolkit::MonoSingleton<BricksFactoryManager> {
 public:
  static constexpr float BrickSize = 118;

  std::string m_brick = "Prefabs/Brick";  // the brick template

  // A brick at the spawn point of the column (below the board), set up for
  // (array, index, value); the caller places it or sends it to its slot.
  // None, with an error line, when the template gives no brick.
  Brick* CreateBrick(int array, int index, int value, int maxvalue);
};
