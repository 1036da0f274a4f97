#pragma once
// A picture to bake: its size, where it goes and the layers drawn bottom first.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "assetgen/Color.h"
#include "assetgen/Geometry.h"
#include "assetgen/Paint.h"

namespace qv::assetgen {

struct Shadow {
  Rgba color;
  Vec2 offset;
  float blur = 0;
};

// Light from above: the upper rim of the shape brightens, the lower rim darkens.
struct Bevel {
  float width = 0;
  Rgba light, dark;
};

// A band just inside the shape's edge.
struct Outline {
  Rgba color;
  float width = 0;
};

struct ShapeLayer {
  Shape shape;
  Paint paint;
  float opacity = 1;
  std::optional<Shadow> shadow;
  std::optional<Bevel> bevel;
  std::optional<Outline> outline;
  float feather = 0;  // blur radius of the fill's edge, for glows and sheens
};

// Text set as large as fits in the box and centred on its ink. Its outline
// grows outwards from the glyphs.
struct TextLayer {
  std::string text;
  std::string font;  // path relative to the output folder, where the fonts are copied
  Box box;
  Rgba color;
  std::optional<Outline> outline;
  std::optional<Shadow> shadow;
};

using Layer = std::variant<ShapeLayer, TextLayer>;

struct Picture {
  std::string recipe;  // the file it came from, for error lines
  std::string output;  // relative to the output folder, with extension
  int width = 0, height = 0;
  std::vector<Layer> layers;
  int colours = 0;  // the most colours the file keeps (4 to 256); 0 keeps every one
};

}  // namespace qv::assetgen
