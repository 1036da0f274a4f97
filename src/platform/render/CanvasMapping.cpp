/*
 * Fits the design canvas into a screen and converts points between the two, using the scale and
 * offset fixed in the constructor.
 */
#include "platform/render/CanvasMapping.h"

#include <algorithm>

#include "platform/scene/GameObject.h"

namespace qv {

CanvasMapping::CanvasMapping(Vec2 screenPixels) : screen_(screenPixels) {
  // The smaller ratio fits both axes: a 1080 x 2400 screen gives min(1.5, 1.875) = 1.5 and an
  // offset of (0, 240).
  scale_ = std::max(0.0f, std::min(screen_.x / kDesignSize.x, screen_.y / kDesignSize.y));
  offset_ = (screen_ - kDesignSize * scale_) * 0.5f;
}

Vec2 CanvasMapping::DesignToScreen(Vec2 design) const { return offset_ + (design + kDesignSize * 0.5f) * scale_; }

Vec2 CanvasMapping::ScreenToDesign(Vec2 screen) const {
  // Scale 0 has no inverse, so the canvas centre is returned.
  if (scale_ <= 0) return {};
  return (screen - offset_) * (1.0f / scale_) - kDesignSize * 0.5f;
}

Vec2 CanvasMapping::DesignToPixel(Vec2 design) const {
  const Vec2 s = DesignToScreen(design);
  return {s.x, screen_.y - s.y};
}

Vec2 CanvasMapping::ScreenToLocal(Vec2 screen, const GameObject& object) const {
  return object.WorldToLocal(ScreenToDesign(screen));
}

}  // namespace qv
