#pragma once

#include "platform/math/Vec2.h"

namespace qv {

// The primary pointer (mouse or first finger); other touches are ignored.
// Screen positions are in pixels from the bottom-left corner of the window.
// Presses and releases belong to the first step of the frame they came in.
class Input {
 public:
  // Fed by the event backend or by a script.
  void SetScreenSize(Vec2 pixels) { screenSize_ = pixels; }
  void PointerDown(Vec2 screen);
  void PointerMove(Vec2 screen) { position_ = screen; }
  void PointerUp(Vec2 screen);
  // Called by the loop after each step: this frame's edges are spent.
  void EndStep() { pressedThisFrame_ = releasedThisFrame_ = withheld_ = false; }
  // For the rest of this step the pointer reads as neither pressed, held nor
  // released: the widgets of a PointerSink have taken it.
  void Withhold() { withheld_ = true; }

  bool GetPointerDown() const { return pressedThisFrame_ && !withheld_; }
  bool GetPointer() const { return held_ && !withheld_; }
  bool GetPointerUp() const { return releasedThisFrame_ && !withheld_; }
  Vec2 pointerPosition() const { return position_; }
  Vec2 screenSize() const { return screenSize_; }
  // The pointer as a fraction of the screen, (0,0) bottom-left, (1,1) top-right.
  Vec2 ViewportPosition() const { return ScreenToViewport(position_); }
  Vec2 ScreenToViewport(Vec2 screen) const;
  Vec2 ViewportToScreen(Vec2 viewport) const { return viewport * screenSize_; }

  // Multi-touch stays off: the flag only records the game's wish.
  void SetMultiTouchEnabled(bool enabled) { multiTouch_ = enabled; }

 private:
  Vec2 screenSize_{720, 1280};
  Vec2 position_;
  bool held_ = false;
  bool pressedThisFrame_ = false;
  bool releasedThisFrame_ = false;
  bool withheld_ = false;
  bool multiTouch_ = false;
};

}  // namespace qv
