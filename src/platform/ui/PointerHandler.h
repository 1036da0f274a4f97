#pragma once

#include "platform/math/Vec2.h"

namespace qv {

// A widget that follows the pointer while it is held: scroll views and
// sliders. Points are in design units (world space). PointerEvents sends a
// press to the nearest handler at or above the widget that was hit, then the
// drag once the pointer has moved past a small threshold.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  // Whether the handler takes the pointer now (active, enabled, interactable).
  virtual bool AcceptsPointer() const = 0;
  virtual void OnPointerPress(Vec2 /*world*/) {}
  virtual void OnBeginDrag(Vec2 world) = 0;
  virtual void OnDrag(Vec2 world) = 0;
  virtual void OnEndDrag(Vec2 world) = 0;
};

}  // namespace qv
