#pragma once

#include <cstdint>
#include <random>

namespace qv {

// The game's one source of chance, seeded so that a run repeats exactly.
class Random {
 public:
  explicit Random(uint32_t seed = 1) : engine_(seed) {}
  void Seed(uint32_t seed) { engine_.seed(seed); }

  // A uniform integer in [min, maxExclusive); min when the range is empty.
  int Range(int min, int maxExclusive);
  // A uniform float in [min, max].
  float Range(float min, float max);

 private:
  std::mt19937 engine_;
};

}  // namespace qv
