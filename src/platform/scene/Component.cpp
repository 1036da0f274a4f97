/*
 * Turns changes of a component's enabled flag and its object's activity into engine calls, with
 * flags that keep the one-time calls from repeating.
 */
#include "platform/scene/Component.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace qv {

Scene& Component::scene() const { return owner_->scene(); }
Engine& Component::engine() const { return owner_->scene().engine(); }

bool Component::IsActiveAndEnabled() const { return enabled_ && !tornDown_ && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Refresh();
}

void Component::Refresh() {
  if (tornDown_) return;
  const bool objectActive = owner_->activeInHierarchy();
  if (objectActive && !created_) {
    // Set before the call, so a Refresh made from within OnCreate does not run it again.
    created_ = true;
    OnCreate();
    if (tornDown_) return;
  }
  const bool shouldBeLive = objectActive && enabled_ && created_;
  if (shouldBeLive == live_) return;
  live_ = shouldBeLive;
  if (live_) {
    OnEnable();
  } else {
    OnDisable();
  }
}

void Component::RunFrame() {
  if (!live_ || tornDown_) return;
  if (!started_) {
    started_ = true;
    OnFirstFrame();
    // OnFirstFrame may have disabled or destroyed this component.
    if (!live_ || tornDown_) return;
  }
  OnFrame();
}

void Component::Teardown() {
  if (tornDown_) return;
  if (live_) {
    live_ = false;
    OnDisable();
  }
  tornDown_ = true;
  // A component whose object was never active had no OnCreate, so it gets no OnDestroy.
  if (created_) OnDestroy();
  MarkDestroyed();
}

}  // namespace qv
