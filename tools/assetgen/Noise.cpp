/*
 * Makes repeatable noise from integer hashing, without stored state. WoodFigure shapes
 * FractalNoise into growth lines; FractalNoise sums octaves of ValueNoise, which blends the Hash01
 * values at the four corners of a grid cell.
 */
#include "assetgen/Noise.h"

#include <cmath>

#include "assetgen/Color.h"

namespace qv::assetgen {

// Unsigned arithmetic wraps by definition, so negative cells hash the same everywhere. Changing a
// constant or shift changes the baked pictures.
float Hash01(int x, int y, std::uint32_t seed) {
  std::uint32_t h = seed * 0x9E3779B9u;
  h ^= static_cast<std::uint32_t>(x) * 0x85EBCA6Bu;
  h = (h ^ (h >> 13)) * 0xC2B2AE35u;
  h ^= static_cast<std::uint32_t>(y) * 0x27D4EB2Fu;
  h = (h ^ (h >> 15)) * 0x165667B1u;
  h ^= h >> 16;
  // 24 bits fit a float exactly, so both 0 and 1 can occur.
  return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFF);
}

float ValueNoise(float x, float y, std::uint32_t seed) {
  // Floor, not truncation, keeps cells even below zero: -0.25 lies in cell -1 at offset 0.75.
  const float fx = std::floor(x);
  const float fy = std::floor(y);
  const int ix = static_cast<int>(fx);
  const int iy = static_cast<int>(fy);
  const float tx = Smoothstep(0, 1, x - fx);
  const float ty = Smoothstep(0, 1, y - fy);
  const float top = Hash01(ix, iy, seed) + (Hash01(ix + 1, iy, seed) - Hash01(ix, iy, seed)) * tx;
  const float bottom = Hash01(ix, iy + 1, seed) + (Hash01(ix + 1, iy + 1, seed) - Hash01(ix, iy + 1, seed)) * tx;
  return top + (bottom - top) * ty;
}

float FractalNoise(float x, float y, std::uint32_t seed, int octaves) {
  float sum = 0, weight = 1, total = 0, scale = 1;
  for (int i = 0; i < octaves; ++i) {
    sum += ValueNoise(x * scale, y * scale, seed + static_cast<std::uint32_t>(i) * 101u) * weight;
    total += weight;
    weight *= 0.5f;
    scale *= 2.0f;
  }
  // Three octaves weigh 1.75 together; dividing brings the sum back to 0..1.
  return total > 0 ? sum / total : 0.0f;
}

float WoodFigure(float x, float y, float spacing, std::uint32_t seed) {
  if (spacing <= 0) return 0;
  // Growth lines run along y; low-frequency noise bends them, as in sawn boards.
  const float bend = FractalNoise(x / (spacing * 3.0f), y / (spacing * 14.0f), seed, 3) * 3.0f;
  const float ring = (x / spacing + bend) - std::floor(x / spacing + bend);
  // A tent peaking mid-ring, cubed to thin the line: ring 0.5 gives 1, ring 0.25 only 0.125.
  const float line = std::pow(1.0f - std::abs(ring * 2.0f - 1.0f), 3.0f);
  const float fibre = FractalNoise(x / 1.5f, y / (spacing * 4.0f), seed + 7u, 2);
  return Clamp01(line * 0.75f + fibre * 0.35f - 0.1f);
}

}  // namespace qv::assetgen
