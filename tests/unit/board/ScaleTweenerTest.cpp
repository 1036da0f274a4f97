// The endless scale yoyo: it swells while its object is enabled and rests
// when it is disabled.
#include <gtest/gtest.h>

#include "board/ScaleTweener.h"
#include "platform/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace qv::test {
namespace {

class ScaleTweenerTest : public EngineFixture {
 protected:
  ScaleTweenerTest() : loop_(engine_, *scene_) {
    GameObject& badge = scene_->CreateObject("Badge");
    badge.SetActive(false);
    tweener_ = badge.AddComponent<ScaleTweener>();
    tweener_->MaxScale = 0.6f;
    tweener_->time = 0.5f;
    badge.SetLocalScale(0.516f);
  }
  GameObject& badge() const { return tweener_->gameObject(); }
  float Scale() const { return badge().localScale().x; }
  // Steps as the frame loop runs them, tweens included.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) loop_.Step();
  }

  FrameLoop loop_;
  ScaleTweener* tweener_ = nullptr;
};

TEST_F(ScaleTweenerTest, SwellsToItsMostAndBackForAsLongAsItIsShown) {
  badge().SetActive(true);
  Steps(30);  // one swell of 0.5 s
  EXPECT_NEAR(Scale(), 0.6f, 1e-3f);
  Steps(30);  // and back
  EXPECT_NEAR(Scale(), 0.516f, 1e-3f);
  Steps(15);
  EXPECT_GT(Scale(), 0.516f + 1e-3f) << "the yoyo loops without end";
  EXPECT_LT(Scale(), 0.6f - 1e-3f);
}

TEST_F(ScaleTweenerTest, HiddenItRestsAtItsRestingScaleAndStaysThere) {
  badge().SetActive(true);
  Steps(20);
  badge().SetActive(false);
  EXPECT_FLOAT_EQ(Scale(), 0.516f);
  badge().SetActive(true);
  badge().SetActive(false);
  Steps(30);
  EXPECT_FLOAT_EQ(Scale(), 0.516f) << "no tween is left running";
}

}  // namespace
}  // namespace qv::test
