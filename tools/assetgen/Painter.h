#pragma once
// Draws a picture's layers onto a software canvas.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "assetgen/Picture.h"
#include "assetgen/Raster.h"
#include "assetgen/RecipeReader.h"
#include "assetgen/SdlHandles.h"

namespace qv::assetgen {

class Painter {
 public:
  // Text layers name fonts relative to `fontRoot`. SDL_ttf must be initialised.
  Painter(std::filesystem::path fontRoot, Diagnostics& diagnostics);

  // Nothing, with an error line, when a font cannot be used.
  std::optional<Image> Draw(const Picture& picture);

 private:
  void DrawShape(Image& image, const ShapeLayer& layer);
  bool DrawText(Image& image, const TextLayer& layer, const Picture& picture);
  // The glyph coverage of the text at a point size, tightly cropped to its ink.
  std::optional<Mask> InkAt(const TextLayer& layer, int pointSize, const Picture& picture);
  TTF_Font* Font(const std::string& path, int pointSize, const Picture& picture);

  std::filesystem::path fontRoot_;
  Diagnostics& diagnostics_;
  std::map<std::pair<std::string, int>, FontPtr> fonts_;
};

}  // namespace qv::assetgen
