// State shared by every instance of a class lasts as long as the scene.
#include "core/SceneShared.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/EngineFixture.h"

namespace qv::test {
namespace {

class SceneSharedTest : public EngineFixture {
 protected:
  void NextScene() {
    scene_.reset();
    scene_ = std::make_unique<Scene>(engine_);
  }
};

TEST_F(SceneSharedTest, AChangedValueIsBackAtItsStartInTheNextSceneEveryTime) {
  SceneShared<int> shared(0);
  shared = 1;
  shared = 2;  // a second change in the same scene arranges nothing more
  EXPECT_EQ(shared, 2);
  NextScene();
  EXPECT_EQ(shared, 0);

  shared = 5;  // and again in the scene after: each scene's first change re-arranges it
  EXPECT_EQ(shared, 5);
  NextScene();
  EXPECT_EQ(shared, 0);
}

TEST_F(SceneSharedTest, AValueLeftAloneIsNotTouchedByATeardown) {
  SceneShared<int> shared(3);
  NextScene();
  EXPECT_EQ(shared, 3);
}

}  // namespace
}  // namespace qv::test
