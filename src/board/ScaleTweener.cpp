/*
 * Swells the object endlessly while enabled; the loop never ends by itself, so disabling kills it
 * and restores the resting scale.
 */
#include "board/ScaleTweener.h"

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

void ScaleTweener::OnEnable() {
  animTween = engine().tweens().ScaleTo(gameObject(), MaxScale, time).SetLoops(-1, qv::LoopType::Yoyo);
}

void ScaleTweener::OnDisable() {
  animTween.Kill();
  gameObject().SetLocalScale(scale);
}
