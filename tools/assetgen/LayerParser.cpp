/*
 * Turns the fields of a recipe into the Layer values that Painter draws. ParseLayers hands each
 * object of the list to ParseLayer, which sends "text" to ParseText and other names through
 * ParseForm. The shape is built before its paint because ParsePaint takes the shape's bounds as
 * the default extent of gradients. Problems go to Fields::Fail, and the parsers still return a
 * plain placeholder after it.
 */
#include "assetgen/LayerParser.h"

#include <algorithm>

namespace qv::assetgen {
namespace {

// Negative seeds become 0 instead of wrapping to a huge unsigned number, so -5 and 0 give the same
// pattern.
std::uint32_t Seed(const Fields& f) { return static_cast<std::uint32_t>(std::max(0, f.Integer("seed", 1))); }

// The recipe gives a size, while Box stores edges. The default size is the whole picture even when
// x or y is set: x 20 in a picture 100 wide puts the right edge at 120.
Box ParseBox(const Fields& f, int width, int height) {
  const float x = f.Number("x", 0);
  const float y = f.Number("y", 0);
  return {x, y, x + f.Number("w", static_cast<float>(width)), y + f.Number("h", static_cast<float>(height))};
}

Shape::Form ParseForm(const Fields& f, std::string_view kind, int width, int height) {
  if (kind == "rect") return RoundedRect{ParseBox(f, width, height), f.Number("radius", 0)};
  if (kind == "circle") return Circle{{f.Number("cx"), f.Number("cy")}, f.Number("r")};
  if (kind == "star") {
    // Read first because the default inner radius depends on it: r 40 gives 18.
    const float outer = f.Number("r");
    return MakeStar({f.Number("cx"), f.Number("cy")}, outer, f.Number("inner", outer * 0.45f),
                    f.Integer("points", 5), f.Number("rotation", 0));
  }
  if (kind == "arc") {
    return MakeArc({f.Number("cx"), f.Number("cy")}, f.Number("r"), f.Number("width"), f.Number("from", 0),
                   f.Number("to", 360));
  }
  if (kind == "heart") return MakeHeart({f.Number("cx"), f.Number("cy")}, f.Number("r"));
  if (kind == "polygon") {
    Polygon polygon{f.Points("points")};
    // The size check speaks only when the key is present, so a recipe without "points" does not
    // get this misleading message as well.
    if (polygon.points.size() < 3 && f.Has("points")) f.Fail("points", "a polygon needs at least three points");
    return polygon;
  }
  if (kind == "line") return Capsule{f.Point("from"), f.Point("to"), f.Number("width")};
  if (kind == "scatter") {
    const float largest = f.Number("r");
    // With "points" left out the 0 makes dots, since MakeScatter draws stars only from 2 points
    // up. The smallest radius defaults to half the largest.
    return MakeScatter(ParseBox(f, width, height), f.IntegerIn("count", 1, 10000), f.Number("min_r", largest / 2),
                       largest, f.Integer("points", 0), f.Number("inner", 0.45f), Seed(f));
  }
  // An empty name adds no message here; like an unknown one, it ends in the empty rectangle below.
  if (!kind.empty()) {
    f.Fail("shape", "unknown shape \"" + std::string(kind) +
                        "\" (rect, circle, star, arc, heart, polygon, line, scatter or text)");
  }
  return RoundedRect{};
}

Paint ParsePaintObject(const Fields& f, const Box& bounds) {
  // This solid paint stays in place when the type is empty or unknown.
  Paint paint{SolidPaint{}, {}};
  const std::string type = f.Text("type");
  if (type == "solid") {
    paint.kind = SolidPaint{f.Color("color")};
  } else if (type == "vertical") {
    paint.kind = VerticalPaint{f.Color("top"), f.Color("bottom"), f.Number("from", bounds.top), f.Number("to", bounds.bottom)};
  } else if (type == "radial") {
    // By default the gradient is centred on the bounds and reaches half their longer side: bounds
    // of 200 by 100 give a radius of 100.
    paint.kind = RadialPaint{f.Color("inner"),
                             f.Color("outer"),
                             {f.Number("cx", (bounds.left + bounds.right) / 2), f.Number("cy", (bounds.top + bounds.bottom) / 2)},
                             f.Number("r", std::max(bounds.Width(), bounds.Height()) / 2)};
  } else if (type == "stripes") {
    paint.kind = StripesPaint{f.Color("first"), f.Color("second"), f.Number("width", 16), f.Number("angle", 45)};
  } else if (type == "planks") {
    paint.kind = PlanksPaint{f.Color("light"), f.Color("dark"), f.Color("seam"), f.Number("plank_width", 120),
                             f.Number("seam_width", 2), Seed(f)};
  } else if (!type.empty()) {
    f.Fail("type", "unknown paint \"" + type + "\" (solid, vertical, radial, stripes or planks)");
  }
  // Grain is read whatever the paint type, and takes its seed from its own object, apart from the
  // seed of planks.
  if (const auto grain = f.Object("grain")) {
    paint.grain = {grain->Number("amount"), grain->Number("spacing", 9), Seed(*grain)};
  }
  return paint;
}

TextLayer ParseText(const Fields& f, int width, int height) {
  return {f.Text("text"), f.Text("font"), ParseBox(f, width, height), f.Color("color"), ParseOutline(f), ParseShadow(f)};
}

}  // namespace

Paint ParsePaint(const Fields& owner, std::string_view key, const Box& bounds) {
  const auto* raw = owner.Raw(key);
  // The short form, a bare colour text, is settled before the value is tried as an object.
  if (raw != nullptr && raw->is_string()) return Paint{SolidPaint{owner.Color(key)}, {}};
  if (const auto object = owner.Object(key)) return ParsePaintObject(*object, bounds);
  if (raw == nullptr) owner.Fail(key, "missing (a colour or a paint object is required)");
  return Paint{SolidPaint{}, {}};
}

std::optional<Shadow> ParseShadow(const Fields& owner) {
  const auto f = owner.Object("shadow");
  if (!f) return std::nullopt;
  return Shadow{f->Color("color"), {f->Number("dx", 0), f->Number("dy", 0)}, f->Number("blur", 0)};
}

std::optional<Bevel> ParseBevel(const Fields& owner) {
  const auto f = owner.Object("bevel");
  if (!f) return std::nullopt;
  return Bevel{f->Number("width"), f->Color("light"), f->Color("dark")};
}

// Shapes and text share this parser, but Painter lays the band inside a shape's edge and outside
// the glyphs.
std::optional<Outline> ParseOutline(const Fields& owner) {
  const auto f = owner.Object("outline");
  if (!f) return std::nullopt;
  return Outline{f->Color("color"), f->Number("width")};
}

Layer ParseLayer(const Fields& f, int width, int height) {
  const std::string kind = f.Text("shape");
  if (kind == "text") return ParseText(f, width, height);
  Shape shape(ParseForm(f, kind, width, height), f.Number("stroke", 0), f.Number("grow", 0));
  // The paint needs the shape's bounds, so it must be parsed before the shape is moved into the
  // layer below.
  Paint paint = ParsePaint(f, "paint", shape.Bounds());
  return ShapeLayer{std::move(shape), std::move(paint), f.Number("opacity", 1), ParseShadow(f),
                    ParseBevel(f),    ParseOutline(f),  f.Number("feather", 0)};
}

std::vector<Layer> ParseLayers(const Fields& owner, int width, int height, bool required) {
  std::vector<Layer> layers;
  // List order is kept because Painter draws the first layer at the bottom.
  for (const Fields& f : owner.Objects("layers", required)) layers.push_back(ParseLayer(f, width, height));
  return layers;
}

}  // namespace qv::assetgen
