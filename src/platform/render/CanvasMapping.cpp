/*
 * Derives one scale and one offset from the screen size at construction; every conversion then
 * applies them forwards or backwards, so the two directions undo each other while the scale is
 * above zero.
 */
#include "platform/render/CanvasMapping.h"

#include <algorithm>

#include "platform/scene/GameObject.h"

namespace qv {

Vec2 CanvasMapping::CanvasSizeFor(Vec2 screenPixels) {
  if (screenPixels.x <= 0 || screenPixels.y <= 0) return kDesignSize;
  const float tall = kDesignSize.x * screenPixels.y / screenPixels.x;
  return {kDesignSize.x, std::clamp(tall, kDesignSize.y, kTallestHeight)};
}

CanvasMapping::CanvasMapping(Vec2 screenPixels) : screen_(screenPixels), canvas_(CanvasSizeFor(screenPixels)) {
  // On a 1200 x 1600 screen the canvas is 720 x 1280, the scale min(1.67, 1.25) = 1.25, and the
  // offset (150, 0) leaves side bars.
  scale_ = std::max(0.0f, std::min(screen_.x / canvas_.x, screen_.y / canvas_.y));
  offset_ = (screen_ - canvas_ * scale_) * 0.5f;
}

Vec2 CanvasMapping::screenInDesign() const {
  // A screen without area has scale 0, which cannot be divided by.
  if (scale_ <= 0) return canvas_;
  return screen_ * (1.0f / scale_);
}

Vec2 CanvasMapping::DesignToScreen(Vec2 design) const { return offset_ + (design + canvas_ * 0.5f) * scale_; }

Vec2 CanvasMapping::ScreenToDesign(Vec2 screen) const {
  if (scale_ <= 0) return {};
  return (screen - offset_) * (1.0f / scale_) - canvas_ * 0.5f;
}

Vec2 CanvasMapping::DesignToPixel(Vec2 design) const {
  const Vec2 s = DesignToScreen(design);
  // Only y flips, from counting up to counting down.
  return {s.x, screen_.y - s.y};
}

Vec2 CanvasMapping::ScreenToLocal(Vec2 screen, const GameObject& object) const {
  return object.WorldToLocal(ScreenToDesign(screen));
}

}  // namespace qv
