#include "platform/time/Random.h"

namespace qv {

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Drawn by hand rather than with std::uniform_int_distribution, whose
  // results differ between standard libraries: a seed must mean one game.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
  const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
  uint64_t draw = engine_();
  while (draw >= limit) draw = engine_();
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(draw % span));
}

float Random::Range(float min, float max) {
  const double unit = static_cast<double>(engine_()) / 4294967295.0;
  return static_cast<float>(min + (max - min) * unit);
}

}  // namespace qv
