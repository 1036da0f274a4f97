#include "assetgen/ColorVision.h"

#include <algorithm>
#include <cmath>

namespace qv::assetgen {
namespace {

using Matrix = double[3][3];

// Machado, Oliveira and Fernandes' physiologically based model at severity 1,
// applied to linear RGB. Each row sums to one, so greys stay grey, and each
// matrix is singular: a dichromat's colours lie on a plane.
constexpr Matrix kDeuteranopia = {
    {0.367322, 0.860646, -0.227968},
    {0.280085, 0.672501, 0.047413},
    {-0.011820, 0.042940, 0.968881},
};
constexpr Matrix kProtanopia = {
    {0.152286, 1.052583, -0.204868},
    {0.114503, 0.786281, 0.099216},
    {-0.003882, -0.048116, 1.051998},
};

LinearRgb Apply(const Matrix& m, LinearRgb c) {
  return {m[0][0] * c.r + m[0][1] * c.g + m[0][2] * c.b, m[1][0] * c.r + m[1][1] * c.g + m[1][2] * c.b,
          m[2][0] * c.r + m[2][1] * c.g + m[2][2] * c.b};
}

double Clip(double v) { return std::clamp(v, 0.0, 1.0); }

// CIELAB's companding: a cube root with a straight segment near black.
double LabCurve(double t) {
  constexpr double kDelta = 6.0 / 29.0;
  return t > kDelta * kDelta * kDelta ? std::cbrt(t) : t / (3 * kDelta * kDelta) + 4.0 / 29.0;
}

}  // namespace

std::string_view VisionName(Vision vision) {
  switch (vision) {
    case Vision::Normal: return "normal vision";
    case Vision::Deuteranopia: return "deuteranopia";
    case Vision::Protanopia: return "protanopia";
  }
  return "?";
}

double SrgbToLinear(double encoded) {
  return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

double LinearToSrgb(double linear) {
  return linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1.0 / 2.4) - 0.055;
}

LinearRgb ToLinear(Rgba color) { return {SrgbToLinear(color.r), SrgbToLinear(color.g), SrgbToLinear(color.b)}; }

double RelativeLuminance(LinearRgb c) { return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b; }

double ContrastRatio(Rgba first, Rgba second) {
  const double a = RelativeLuminance(ToLinear(first));
  const double b = RelativeLuminance(ToLinear(second));
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

Lab ToLab(LinearRgb c) {
  // sRGB primaries to XYZ, each divided by the D65 white's coordinate.
  const double x = (0.4124564 * c.r + 0.3575761 * c.g + 0.1804375 * c.b) / 0.95047;
  const double y = 0.2126729 * c.r + 0.7151522 * c.g + 0.0721750 * c.b;
  const double z = (0.0193339 * c.r + 0.1191920 * c.g + 0.9503041 * c.b) / 1.08883;
  const double fx = LabCurve(x), fy = LabCurve(y), fz = LabCurve(z);
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double DeltaE76(Lab first, Lab second) {
  return std::hypot(first.l - second.l, first.a - second.a, first.b - second.b);
}

LinearRgb Simulate(LinearRgb color, Vision vision) {
  if (vision == Vision::Normal) return color;
  const LinearRgb seen = Apply(vision == Vision::Deuteranopia ? kDeuteranopia : kProtanopia, color);
  return {Clip(seen.r), Clip(seen.g), Clip(seen.b)};
}

}  // namespace qv::assetgen
