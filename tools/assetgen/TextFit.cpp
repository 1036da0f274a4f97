/*
 * Scales the measured size by the tighter box ratio: ink 200 by 50 at size 20 gets 10 in a 100 by
 * 50 box.
 */
#include "assetgen/TextFit.h"

#include <algorithm>
#include <cmath>

namespace qv::assetgen {

int FitPointSize(float inkWidth, float inkHeight, int measuredAt, float boxWidth, float boxHeight) {
  if (inkWidth <= 0 || inkHeight <= 0 || measuredAt <= 0) return 1;
  const float scale = std::min(boxWidth / inkWidth, boxHeight / inkHeight);
  return std::max(1, static_cast<int>(std::floor(static_cast<float>(measuredAt) * scale)));
}

}  // namespace qv::assetgen
