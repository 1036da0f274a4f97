#pragma once

#include <vector>

#include "platform/math/Vec2.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

namespace qv {

class Random;

// A shake of an object's local position along a path of kicks drawn when the
// tween starts: the first kick points anywhere, each next one away from the
// last, turned by up to `randomness` degrees; their reach falls linearly to
// nothing and the path ends on the start position. The strength is per axis:
// a kick's x reaches at most strength.x, its y at most strength.y.
class ShakeTrack final : public TweenTrack {
 public:
  struct Settings {
    float duration = 0;
    Vec2 strength;         // design units, per axis
    int vibrato = 10;      // kicks a second
    float randomness = 90;  // degrees
  };

  ShakeTrack(GameObject& object, Random& random, Settings settings)
      : object_(&object), random_(&random), settings_(settings) {}

  void Begin() override;
  void Apply(float progress) override;

 private:
  Ref<GameObject> object_;
  Random* random_;
  Settings settings_;
  Vec2 start_;
  std::vector<Vec2> path_;  // offsets from the start; the first and last are zero
};

}  // namespace qv
