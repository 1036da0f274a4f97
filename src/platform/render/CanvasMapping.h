#pragma once

#include "platform/math/Vec2.h"

namespace qv {

class GameObject;

// The design canvas (origin at the centre, y up) fitted into a screen of some
// pixel size: one uniform scale, centred, bars around. The canvas is 720 units
// wide and 1280 tall (the 9:16 layout), and grows taller with a taller screen,
// up to 1680 (9:21): on a 9:19.5 phone it is 720 x 1560 and fills the screen.
// A screen wider than 9:16 (a tablet) shows the 720 x 1280 canvas with bars at
// the sides, one taller than 9:21 with bars above and below.
// Screen points count from the bottom-left corner (as the pointer does); pixel
// points count from the top-left corner (as SDL draws).
class CanvasMapping {
 public:
  // The canvas of the 9:16 layout, which every scene is made for.
  static constexpr Vec2 kDesignSize{720, 1280};
  // The tallest the canvas grows: 9:21.
  static constexpr float kTallestHeight = 1680;

  explicit CanvasMapping(Vec2 screenPixels);

  // The canvas shown on a screen of that size, in design units.
  static Vec2 CanvasSizeFor(Vec2 screenPixels);
  Vec2 canvasSize() const { return canvas_; }
  // How far each edge of the canvas lies beyond the 9:16 layout's: 0 on a
  // 9:16 or wider screen, 140 at 9:19.5, 200 at 9:21 and taller.
  float edgeGrowth() const { return (canvas_.y - kDesignSize.y) * 0.5f; }
  // The whole screen in design units (the canvas and the bars beside it).
  Vec2 screenInDesign() const;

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
  Vec2 canvas_;
  float scale_;
  Vec2 offset_;  // screen position of the canvas's bottom-left corner
};

}  // namespace qv
