#include "board/TouchColumns.h"

int TouchColumnAt(float localX) {
  // In double, so that a point a hair left of a boundary is not rounded onto it.
  const double fromLeftEdge = static_cast<double>(localX) - kTouchLeftEdge;
  // Also catches NaN, which would make the conversion below undefined.
  if (!(fromLeftEdge > 0.0)) return 0;
  if (fromLeftEdge >= kTouchColumnWidth * kTouchColumnCount) return kTouchColumnCount - 1;
  // Truncation toward zero, then whole columns.
  const int whole = static_cast<int>(fromLeftEdge);
  return whole / static_cast<int>(kTouchColumnWidth);
}

bool PressArmsAim(float viewportY) { return viewportY <= kHighestAimingPress; }

bool PressInTutorialLane(qv::Vec2 viewport) {
  return viewport.x > 0.4f && viewport.x < 0.6f && PressArmsAim(viewport.y);
}
