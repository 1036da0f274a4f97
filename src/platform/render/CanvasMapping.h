#pragma once

#include "platform/math/Vec2.h"

namespace qv {

class GameObject;

// The design canvas (720 x 1280 units, origin at the centre, y up) fitted into
// a screen of some pixel size: one uniform scale, centred, bars around.
// Screen points count from the bottom-left corner (as the pointer does); pixel
// points count from the top-left corner (as SDL draws).
class CanvasMapping {
 public:
  static constexpr Vec2 kDesignSize{720, 1280};

  explicit CanvasMapping(Vec2 screenPixels);

  Vec2 screenSize() const { return screen_; }
  // Screen pixels per design unit.
  float scale() const { return scale_; }

  Vec2 DesignToScreen(Vec2 design) const;
  Vec2 ScreenToDesign(Vec2 screen) const;
  Vec2 DesignToPixel(Vec2 design) const;

  // A screen point in an object's own space (its pivot at the origin).
  Vec2 ScreenToLocal(Vec2 screen, const GameObject& object) const;

 private:
  Vec2 screen_;
  float scale_;
  Vec2 offset_;  // screen position of the canvas's bottom-left corner
};

}  // namespace qv
