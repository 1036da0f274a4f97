#pragma once
// Deterministic value noise for procedural wood: the same seed gives the same
// picture on every run and every machine.

#include <cstdint>

namespace qv::assetgen {

// A number in 0..1 that depends only on the cell and the seed.
float Hash01(int x, int y, std::uint32_t seed);
// Smoothly interpolated value noise in 0..1.
float ValueNoise(float x, float y, std::uint32_t seed);
// Sum of `octaves` noise layers, each twice as fine and half as strong; 0..1.
float FractalNoise(float x, float y, std::uint32_t seed, int octaves);
// Wood figure along a vertical grain: 0 in the pale wood, towards 1 on the dark
// growth lines. `spacing` is the mean distance between lines in pixels.
float WoodFigure(float x, float y, float spacing, std::uint32_t seed);

}  // namespace qv::assetgen
