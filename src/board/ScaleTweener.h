#pragma once

#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

// An endless scale yoyo: while its object is enabled it swells to MaxScale
// and back every `time` seconds; disabled, it rests at its resting scale.
class ScaleTweener : public qv::Component {
 public:
  float MaxScale = 0.6f;
  float time = 0.5f;  // seconds of one swell

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  qv::Vec2 scale{0.516f, 0.516f};  // the resting scale
  qv::Tween animTween;
};
