/*
 * Draws a picture's layers in order onto one image, mostly by building a coverage mask and filling
 * it with a colour or paint. DrawShape works from the shape's distance field. DrawText measures
 * the ink at a large size, picks a size that fits and renders the glyphs again. Opened fonts stay
 * in the painter, keyed by path and size, for later layers and pictures.
 */
#include "assetgen/Painter.h"

#include <algorithm>
#include <cmath>

#include "assetgen/TextFit.h"

namespace qv::assetgen {
namespace {

// The point size text is first measured at; large enough that hinting hardly
// changes the proportions.
constexpr int kMeasureSize = 200;

Vec2 PixelCentre(int x, int y) { return {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}; }

// Opacity multiplies the colour's own alpha: 0.5 at opacity 0.5 ends as 0.25.
Rgba Faded(Rgba c, float opacity) { return WithAlpha(c, c.a * opacity); }

void DrawShadow(Image& image, const Mask& mask, const Shadow& shadow, float opacity) {
  // Masks move by whole pixels, so offsets are rounded, halves away from zero: 2.5 becomes 3.
  const Mask moved = Shifted(mask, static_cast<int>(std::lround(shadow.offset.x)),
                             static_cast<int>(std::lround(shadow.offset.y)));
  Fill(image, Blurred(moved, shadow.blur), Faded(shadow.color, opacity));
}

// Light falls from above and a little from the left; the rim within `width` of
// the edge catches it where its outward normal faces the light.
void DrawBevel(Image& image, const Shape& shape, const Mask& mask, const Bevel& bevel, float opacity) {
  if (bevel.width <= 0) return;
  // Rows grow downwards, so negative y points up. 1.044 is the length of (-0.3, -1), which makes
  // this a unit vector.
  const Vec2 light{-0.3f / 1.044f, -1.0f / 1.044f};
  Mask lit(mask.width, mask.height);
  Mask shade(mask.width, mask.height);
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      const float coverage = mask.At(x, y);
      if (coverage <= 0) continue;
      const Vec2 p = PixelCentre(x, y);
      const float depth = -shape.Distance(p);
      if (depth >= bevel.width) continue;
      const float h = 0.5f;
      // Distance grows outwards, so its change across one pixel, half a pixel to each side, points
      // along the outward normal.
      Vec2 normal{shape.Distance({p.x + h, p.y}) - shape.Distance({p.x - h, p.y}),
                  shape.Distance({p.x, p.y + h}) - shape.Distance({p.x, p.y - h})};
      const float length = std::hypot(normal.x, normal.y);
      // The slope vanishes at points such as a circle's centre, where no direction exists and the
      // division below would fail.
      if (length <= 0) continue;
      const float facing = (normal.x * light.x + normal.y * light.y) / length;
      const float rim = 1.0f - Smoothstep(0.0f, bevel.width, depth);
      // Facing has one sign, so a pixel is lit or shaded, not both. A flat top edge has normal (0,
      // -1) and facing about 0.96; a flat bottom edge has -0.96 and goes to the shade mask.
      lit(x, y) = coverage * rim * std::max(0.0f, facing);
      shade(x, y) = coverage * rim * std::max(0.0f, -facing);
    }
  }
  Fill(image, lit, Faded(bevel.light, opacity));
  Fill(image, shade, Faded(bevel.dark, opacity));
}

// The band of `width` just inside the shape's edge.
Mask EdgeBand(const Shape& shape, float width, int w, int h) {
  Mask band(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const float d = shape.Distance(PixelCentre(x, y));
      // The larger value wins, which intersects the shape with the outside of its inset copy. With
      // width 4, d = -2 gives -2, inside the band; d = -6 gives 2, outside it.
      band(x, y) = Coverage(std::max(d, -d - width));
    }
  }
  return band;
}

}  // namespace

// Diagnostics is kept by reference and must outlive the painter.
Painter::Painter(std::filesystem::path fontRoot, Diagnostics& diagnostics)
    : fontRoot_(std::move(fontRoot)), diagnostics_(diagnostics) {}

std::optional<Image> Painter::Draw(const Picture& picture) {
  Image image(picture.width, picture.height);
  for (const Layer& layer : picture.layers) {
    if (const auto* shape = std::get_if<ShapeLayer>(&layer)) {
      DrawShape(image, *shape);
    } else if (!DrawText(image, std::get<TextLayer>(layer), picture)) {
      // One failed text drops the whole picture, including layers already drawn.
      return std::nullopt;
    }
  }
  return image;
}

// Order matters: the shadow lies under the fill, the bevel over it and the outline on top. Feather
// softens the fill alone; shadow and bevel start from the sharp mask.
void Painter::DrawShape(Image& image, const ShapeLayer& layer) {
  const Mask mask = Rasterize(layer.shape, image.width, image.height);
  if (layer.shadow) DrawShadow(image, mask, *layer.shadow, layer.opacity);
  Fill(image, layer.feather > 0 ? Blurred(mask, layer.feather) : mask, layer.paint, layer.opacity);
  if (layer.bevel) DrawBevel(image, layer.shape, mask, *layer.bevel, layer.opacity);
  if (layer.outline && layer.outline->width > 0) {
    Fill(image, EdgeBand(layer.shape, layer.outline->width, image.width, image.height),
         Faded(layer.outline->color, layer.opacity));
  }
}

TTF_Font* Painter::Font(const std::string& path, int pointSize, const Picture& picture) {
  // The slot is created before the font is opened. A failed open leaves it empty, so the next
  // request tries again and reports again. Callers borrow the pointer; the map keeps ownership.
  auto& slot = fonts_[{path, pointSize}];
  if (!slot) {
    slot.reset(TTF_OpenFont((fontRoot_ / path).string().c_str(), pointSize));
    if (!slot) {
      diagnostics_.Error(picture.recipe + ": " + picture.output + ": cannot open font '" +
                         (fontRoot_ / path).string() + "': " + TTF_GetError());
    }
  }
  return slot.get();
}

std::optional<Mask> Painter::InkAt(const TextLayer& layer, int pointSize, const Picture& picture) {
  TTF_Font* font = Font(layer.font, pointSize, picture);
  if (font == nullptr) return std::nullopt;
  // The white is arbitrary, since only the alpha of the result is read.
  const SurfacePtr glyphs(TTF_RenderUTF8_Blended(font, layer.text.c_str(), SDL_Color{255, 255, 255, 255}));
  if (!glyphs) {
    diagnostics_.Error(picture.recipe + ": " + picture.output + ": cannot set text '" + layer.text +
                       "': " + TTF_GetError());
    return std::nullopt;
  }
  Mask full(glyphs->w, glyphs->h);
  SDL_LockSurface(glyphs.get());
  for (int y = 0; y < glyphs->h; ++y) {
    // Rows are stepped by pitch because a surface may pad them beyond four bytes a pixel.
    const auto* row = static_cast<const Uint8*>(glyphs->pixels) + static_cast<std::ptrdiff_t>(y) * glyphs->pitch;
    for (int x = 0; x < glyphs->w; ++x) {
      Uint32 pixel = 0;
      SDL_memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof pixel);
      Uint8 r = 0, g = 0, b = 0, a = 0;
      SDL_GetRGBA(pixel, glyphs->format, &r, &g, &b, &a);
      full(x, y) = static_cast<float>(a) / 255.0f;
    }
  }
  SDL_UnlockSurface(glyphs.get());
  const InkBox ink = InkBounds(full, 0.0f);
  // Cropping drops the blank space the font leaves around the glyphs, so fitting and centring go
  // by visible ink.
  Mask cropped(ink.Width(), ink.Height());
  for (int y = 0; y < cropped.height; ++y) {
    for (int x = 0; x < cropped.width; ++x) cropped(x, y) = full.At(ink.left + x, ink.top + y);
  }
  return cropped;
}

bool Painter::DrawText(Image& image, const TextLayer& layer, const Picture& picture) {
  // Empty text counts as success, so it does not cost the picture its other layers.
  if (layer.text.empty()) return true;
  // The outline grows outwards on both sides, so it takes twice its width: 3 in a box 100 wide
  // leaves 94 for the glyphs.
  const float margin = layer.outline ? layer.outline->width * 2 : 0.0f;
  const float boxWidth = layer.box.Width() - margin;
  const float boxHeight = layer.box.Height() - margin;
  const auto measured = InkAt(layer, kMeasureSize, picture);
  if (!measured) return false;
  int size = FitPointSize(static_cast<float>(measured->width), static_cast<float>(measured->height), kMeasureSize,
                          boxWidth, boxHeight);
  auto ink = InkAt(layer, size, picture);
  // Hinting at small sizes can widen the ink a little; step down until it fits.
  while (ink && size > 1 && (static_cast<float>(ink->width) > boxWidth || static_cast<float>(ink->height) > boxHeight)) {
    // Each step renders the text afresh. Size 1 ends the loop even if the ink is still too large.
    ink = InkAt(layer, --size, picture);
  }
  if (!ink) return false;

  Mask mask(image.width, image.height);
  // Centres the ink between the box edges: 10 and 110 with ink 61 wide give 29.5, rounded to 30.
  const int left = static_cast<int>(std::lround((layer.box.left + layer.box.right - static_cast<float>(ink->width)) / 2));
  const int top = static_cast<int>(std::lround((layer.box.top + layer.box.bottom - static_cast<float>(ink->height)) / 2));
  for (int y = 0; y < ink->height; ++y) {
    for (int x = 0; x < ink->width; ++x) {
      // A box may reach past the picture, so ink beyond the canvas is cut off.
      if (left + x >= 0 && top + y >= 0 && left + x < image.width && top + y < image.height)
        mask(left + x, top + y) = ink->At(x, y);
    }
  }
  const Mask outlined = layer.outline ? Dilated(mask, layer.outline->width) : mask;
  if (layer.shadow) DrawShadow(image, outlined, *layer.shadow, 1.0f);
  // This fills the glyph area too, not just the rim, so the text colour has to come after it.
  if (layer.outline) Fill(image, outlined, layer.outline->color);
  Fill(image, mask, layer.color);
  return true;
}

}  // namespace qv::assetgen
