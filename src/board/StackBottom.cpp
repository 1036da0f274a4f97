/*
 * Derives the stack's depth and judges it together with the clock.
 */
#include "board/StackBottom.h"

namespace StackBottom {

float Bottom(float containerY, int tallestColumn) { return containerY - kRowHeight * static_cast<float>(tallestColumn); }

Verdict Judge(float containerY, int tallestColumn, float gameTime) {
  const float bottom = Bottom(containerY, tallestColumn);
  // From y 0, six rows reach -708: danger, not yet game over.
  return {bottom <= kDangerLine, bottom <= kGameOverLine || gameTime < 0};
}

}  // namespace StackBottom
