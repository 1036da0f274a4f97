// The numbered blocks of one skin: every block is the same tile (shape, bevel,
// gloss, number style) in its own colours, with optional extra layers.

#include <algorithm>
#include <optional>
#include <string>

#include "assetgen/LayerParser.h"
#include "assetgen/Recipes.h"

namespace qv::assetgen {
namespace {

// Lengths are in picture pixels: at size 100 a margin of 4 puts the tile from 4 to 96 on both
// axes. A recipe without a "tile" object gets these defaults.
struct TileStyle {
  float margin = 0;
  float radius = 0;
  std::optional<Shadow> shadow;
  std::optional<Bevel> bevel;
  float outlineWidth = 0;
  float edgeShade = 0.6f;  // the edge colour, when a block names none, is its bottom colour times this
  float gloss = 0;         // strength of the soft highlight over the upper half
  Grain grain;
};

// The fractions apply to the whole picture size, margin included: at size 100 the defaults give a
// text box of 80 by 45.
struct NumberStyle {
  float width = 0.8f;  // of the tile size
  float height = 0.45f;
  float outlineWidth = 0;
  std::optional<Shadow> shadow;
};

TileStyle ReadTileStyle(const Fields& f) {
  TileStyle style;
  style.margin = f.Number("margin", 0);
  style.radius = f.Number("radius", 0);
  style.shadow = ParseShadow(f);
  style.bevel = ParseBevel(f);
  style.outlineWidth = f.Number("outline_width", 0);
  // Passing the field's own value as the fallback keeps the default in one place, the struct.
  style.edgeShade = f.Number("edge_shade", style.edgeShade);
  style.gloss = f.Number("gloss", 0);
  if (const auto grain = f.Object("grain")) {
    // A negative seed becomes 0 before the cast; without that, -1 would wrap to 4294967295.
    style.grain = {grain->Number("amount"), grain->Number("spacing", 9),
                   static_cast<std::uint32_t>(std::max(0, grain->Integer("seed", 1)))};
  }
  return style;
}

NumberStyle ReadNumberStyle(const Fields& f) {
  NumberStyle style;
  style.width = f.Number("width", style.width);
  style.height = f.Number("height", style.height);
  style.outlineWidth = f.Number("outline_width", 0);
  style.shadow = ParseShadow(f);
  return style;
}

// Builds one block's layers in a fixed order: tile, gloss, the block's own extra layers, then the
// number. The recipe name, size and final output path are left for ReadBlocksRecipe to fill in.
Picture MakeBlock(const Fields& block, const TileStyle& tile, const NumberStyle& number, float size,
                  const std::string& font) {
  Picture picture;
  const int value = block.Integer("value");
  const Box box{tile.margin, tile.margin, size - tile.margin, size - tile.margin};
  const Rgba top = block.Color("top");
  const Rgba bottom = block.Color("bottom");

  // The gradient runs between the tile's edges, not the picture's, so the margin does not cut off
  // either end colour.
  Paint face{VerticalPaint{top, bottom, box.top, box.bottom}, tile.grain};
  // A block may change the strength of the grain; its spacing stays the tile's.
  face.grain.amount = block.Number("grain", tile.grain.amount);
  // Each value gets its own figure so neighbouring blocks do not look stamped.
  face.grain.seed += static_cast<std::uint32_t>(value) * 7919u;
  // Without its own "edge" colour, a block with bottom red 0.5 and edge shade 0.6 gets edge red
  // 0.3.
  picture.layers.push_back(ShapeLayer{Shape(RoundedRect{box, tile.radius}), face, 1.0f, tile.shadow, tile.bevel,
                                      Outline{block.Color("edge", Shaded(bottom, tile.edgeShade)), tile.outlineWidth}, 0.0f});
  if (tile.gloss > 0) {
    // Keeps the highlight inside the outline. With outline 3 the inset is 5, so a tile radius of
    // 12 becomes 7 and the corners stay concentric; a radius below the inset is held at 0.
    const float inset = tile.outlineWidth + 2.0f;
    const Box sheen{box.left + inset, box.top + inset, box.right - inset, box.top + box.Height() * 0.5f};
    picture.layers.push_back(ShapeLayer{
        Shape(RoundedRect{sheen, std::max(0.0f, tile.radius - inset)}),
        Paint{VerticalPaint{Rgba{1, 1, 1, tile.gloss}, Rgba{1, 1, 1, 0}, sheen.top, sheen.bottom}, {}}, 1.0f, {}, {}, {}, 0.0f});
  }
  const int pixels = static_cast<int>(size);
  for (Layer& layer : ParseLayers(block, pixels, pixels, false)) picture.layers.push_back(std::move(layer));

  // A value of 8 is labelled "8" unless the block names a label; zero or a negative value defaults
  // to an empty one.
  const std::string label = block.Text("label", value > 0 ? std::to_string(value) : std::string());
  const float w = size * number.width;
  const float h = size * number.height;
  const float cx = (box.left + box.right) / 2;
  const float cy = (box.top + box.bottom) / 2;
  std::optional<Outline> outline;
  // The outline colour is read just when there is an outline, so other recipes need not name it.
  if (number.outlineWidth > 0) outline = Outline{block.Color("text_outline"), number.outlineWidth};
  picture.layers.push_back(TextLayer{label, font, Box{cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2},
                                     block.Color("text"), outline, number.shadow});
  // A bare name, such as "8"; the caller turns it into a path.
  picture.output = std::to_string(value);
  return picture;
}

}  // namespace

// Reads the shared styles once, then makes one square picture per block.
void ReadBlocksRecipe(const Fields& recipe, Recipes& recipes) {
  const std::string folder = recipe.Text("folder");
  const int size = recipe.IntegerIn("size", 1, 1024);
  const std::string font = recipe.Text("font");
  const auto tileFields = recipe.Object("tile");
  const auto numberFields = recipe.Object("number");
  const TileStyle tile = tileFields ? ReadTileStyle(*tileFields) : TileStyle{};
  const NumberStyle number = numberFields ? ReadNumberStyle(*numberFields) : NumberStyle{};
  const int colours = ReadColours(recipe);
  for (const Fields& block : recipe.Objects("blocks")) {
    Picture picture = MakeBlock(block, tile, number, static_cast<float>(size), font);
    picture.recipe = recipe.File();
    picture.width = picture.height = size;
    picture.colours = colours;
    // An empty path means the block has no usable output, and its picture is dropped.
    picture.output = OutputPath(block, "value", folder, picture.output);
    if (!picture.output.empty()) recipes.pictures.push_back(std::move(picture));
  }
}

}  // namespace qv::assetgen
