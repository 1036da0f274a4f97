/*
 * Turns the pointer's state into button clicks and drags. Step maps the pointer to design units,
 * then runs Press, Move and Release in that order, so a press and release within one step can
 * still click. Press records the button, handler and sink state that later steps read, and Release
 * clears them.
 */
#include "platform/ui/PointerEvents.h"

#include "platform/input/Input.h"
#include "platform/render/CanvasMapping.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerGate.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/PointerSink.h"
#include "platform/ui/Raycast.h"

namespace qv {
namespace {

// The first component of type T at or above the object: the widget that owns
// the event, as pointer events rise from the widget hit to its parents.
template <class T>
T* NearestAbove(const GameObject* from) {
  return from ? from->GetComponentInParent<T>() : nullptr;
}

Button* ButtonAt(Scene& scene, Vec2 world) { return NearestAbove<Button>(RaycastTopmost(scene.root(), world)); }

}  // namespace

PointerHandler* PointerEvents::handler() const { return dynamic_cast<PointerHandler*>(handler_.get()); }

bool PointerEvents::Step(Scene& scene, const Input& input) {
  const Vec2 world = CanvasMapping(input.screenSize()).ScreenToDesign(input.pointerPosition());
  if (input.GetPointerDown()) Press(scene, world);
  // Read after Press but before Release clears it, so the releasing step still counts as the
  // sink's.
  const bool sunk = sunk_;
  if (input.GetPointer()) Move(world);
  if (input.GetPointerUp()) Release(scene, world);
  return sunk;
}

void PointerEvents::Press(Scene& scene, Vec2 world) {
  GameObject* hit = RaycastTopmost(scene.root(), world);
  sunk_ = hit && PointerSink::At(*hit);
  Button* button = NearestAbove<Button>(hit);
  pressedButton_ = button && button->IsInteractable() ? button : nullptr;
  // The nearest handler owns the press, even when it does not take it now.
  PointerHandler* found = NearestAbove<PointerHandler>(hit);
  auto* owner = dynamic_cast<Component*>(found);
  handler_ = owner && found->AcceptsPointer() && PointerGate::OpenAt(owner->gameObject()) ? owner : nullptr;
  pressWorld_ = world;
  dragging_ = false;
  if (PointerHandler* h = handler()) h->OnPointerPress(world);
}

void PointerEvents::Move(Vec2 world) {
  PointerHandler* h = handler();
  if (!h) return;
  if (!dragging_) {
    // Measured straight from the press point: an offset of (6, 8) has length 10 and starts the
    // drag, (6, 7) does not.
    if ((world - pressWorld_).Length() < kDragThreshold) return;
    dragging_ = true;
    // Reached only with a handler, so a button outside one keeps its click however far the pointer
    // wanders.
    pressedButton_ = nullptr;
    h->OnBeginDrag(pressWorld_);
  }
  h->OnDrag(world);
}

void PointerEvents::Release(Scene& scene, Vec2 world) {
  if (PointerHandler* h = handler(); h && dragging_) h->OnEndDrag(world);
  Button* pressed = pressedButton_.get();
  // Tested again because the button may have been disabled or gated since the press, or the
  // pointer may have left it.
  if (pressed && !dragging_ && pressed->IsInteractable() && ButtonAt(scene, world) == pressed) {
    pressed->Click();
  }
  pressedButton_ = nullptr;
  handler_ = nullptr;
  dragging_ = false;
  sunk_ = false;
}

}  // namespace qv
