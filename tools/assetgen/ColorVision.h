#pragma once
// How people see the colours the baker draws: luminance contrast between a
// number and its block, perceived distance between two blocks, and what a
// red-blind or green-blind player sees.

#include <string_view>

#include "assetgen/Color.h"

namespace qv::assetgen {

// Light-linear RGB, each channel 0..1 for displayable colours.
struct LinearRgb {
  double r = 0, g = 0, b = 0;
};

// CIELAB under the D65 white: L from 0 (black) to 100 (white).
struct Lab {
  double l = 0, a = 0, b = 0;
};

enum class Vision { Normal, Deuteranopia, Protanopia };
std::string_view VisionName(Vision vision);

// The sRGB transfer curve, one channel at a time.
double SrgbToLinear(double encoded);
double LinearToSrgb(double linear);
LinearRgb ToLinear(Rgba color);  // alpha is ignored

// Relative luminance and the contrast ratio between two colours, from 1 (none) to 21 (black on white).
double RelativeLuminance(LinearRgb color);
double ContrastRatio(Rgba first, Rgba second);

Lab ToLab(LinearRgb color);
// CIE 1976 colour difference: the straight distance in CIELAB.
double DeltaE76(Lab first, Lab second);

// The colour as a dichromat of that kind sees it (full severity), clipped to
// what a screen shows; normal vision returns it unchanged.
LinearRgb Simulate(LinearRgb color, Vision vision);

}  // namespace qv::assetgen
