/*
 * Maps a tween's linear time to eased progress, settling both ends before any curve is computed.
 * Out shapes reuse the in shapes mirrored in time and value, as 1 - f(1 - t).
 */
#include "platform/tween/Ease.h"

namespace qv {
namespace {
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Dips below 0 before rising: t = 0.5 gives about -0.088.
float InBack(float t) { return (kBack + 1) * t * t * t - kBack * t * t; }
float InQuart(float t) { return t * t * t * t; }
}  // namespace

float EaseAt(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float u = 1 - t;  // the mirrored time of the out eases
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - u * u;
    case Ease::InOutCubic:
      return t < 0.5f ? 4 * t * t * t : 1 - 4 * u * u * u;
    case Ease::InQuart:
      return InQuart(t);
    case Ease::OutQuart:
      return 1 - InQuart(u);
    case Ease::InBack:
      return InBack(t);
    case Ease::OutBack:
      return 1 - InBack(u);
    case Ease::InOutBack: {
      const float s = 2 * t;
      if (s < 1) return s * s * ((kBackInOut + 1) * s - kBackInOut) / 2;
      const float r = s - 2;
      // Here r runs from -1 to 0, so this half begins at 0.5, where the first half ended.
      return (r * r * ((kBackInOut + 1) * r + kBackInOut) + 2) / 2;
    }
  }
  return t;
}

}  // namespace qv
