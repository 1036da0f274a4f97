/*
 * Keeps the pointer's position, its held state and the press and release edges.
 */
#include "platform/input/Input.h"

namespace qv {

void Input::PointerDown(Vec2 screen) {
  position_ = screen;
  // A repeated press moves the pointer but raises no second edge.
  if (held_) return;
  held_ = true;
  pressedThisFrame_ = true;
}

void Input::PointerUp(Vec2 screen) {
  position_ = screen;
  if (!held_) return;
  held_ = false;
  releasedThisFrame_ = true;
}

Vec2 Input::ScreenToViewport(Vec2 screen) const {
  return {screenSize_.x > 0 ? screen.x / screenSize_.x : 0, screenSize_.y > 0 ? screen.y / screenSize_.y : 0};
}

}  // namespace qv
