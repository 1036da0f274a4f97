#pragma once

#include "board/BoardTypes.h"
#include "support/SceneFileFixture.h"

namespace qv::test {

// Scene files that place the board's components as well as the widgets.
class BoardSceneFixture : public SceneFileFixture {
 protected:
  explicit BoardSceneFixture(ResourceRoot root = ResourceRoot::Temporary) : SceneFileFixture(root) {
    RegisterBoardTypes(types_);
  }
};

}  // namespace qv::test
