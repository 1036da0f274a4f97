// The renderer's walk over the scene tree and the drawing of each widget.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/ModulatedBlend.h"
#include "platform/render/ParticleBurst.h"
#include "platform/render/RadialFill.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextRaster.h"
#include "platform/render/Utf8.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace qv {
namespace {

Uint8 Channel(float c) { return static_cast<Uint8>(std::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f); }

SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// An alpha that reaches 255 once it is a channel: an opaque picture drawn
// with it needs no blending (a fade's last steps stop short of 1).
bool WholeAlpha(float alpha) { return Channel(alpha) == 255; }

Color WithAlpha(Color c, float alpha) {
  c.a *= alpha;
  return c;
}

// The sprite's shape fitted inside the rectangle, centred.
Rect FitAspect(const Rect& r, Vec2 sprite) {
  if (sprite.x <= 0 || sprite.y <= 0 || r.w <= 0 || r.h <= 0) return r;
  const float scale = std::min(r.w / sprite.x, r.h / sprite.y);
  const Vec2 size = sprite * scale;
  return {r.x + (r.w - size.x) * 0.5f, r.y + (r.h - size.y) * 0.5f, size.x, size.y};
}

// Column (0 left .. 2 right) and row (0 top .. 2 bottom) of an alignment.
int AlignColumn(Text::Align a) { return static_cast<int>(a) % 3; }
int AlignRow(Text::Align a) { return static_cast<int>(a) / 3; }

LineAlign LinesFor(Text::Align a) {
  const int column = AlignColumn(a);
  return column == 0 ? LineAlign::Left : column == 1 ? LineAlign::Centre : LineAlign::Right;
}

int Pixels(float designUnits, float scale) { return static_cast<int>(std::lround(designUnits * scale)); }

// The whole pixels a picture of this size covers: its corner rounded to the
// nearest pixel and its size rounded on its own, so that a picture moving by
// fractions of a pixel keeps one size (and the copy made at that size).
SDL_Rect WholePixels(const SDL_FRect& r) {
  const auto whole = [](float v) { return static_cast<int>(std::lround(v)); };
  return {whole(r.x), whole(r.y), whole(r.w), whole(r.h)};
}

// A turn that moves no corner of a w x h picture by as much as half a pixel
// draws as no turn: the upright copy is exact there and far cheaper.
bool TurnsVisibly(float degrees, float w, float h) {
  if (degrees == 0) return false;
  constexpr float kRadiansPerDegree = 3.14159265f / 180.0f;
  const float halfDiagonal = 0.5f * std::sqrt(w * w + h * h);
  return halfDiagonal * std::abs(std::remainder(degrees, 360.0f)) * kRadiansPerDegree >= 0.5f;
}

void AppendNumber(std::string& out, int value) {
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

}  // namespace

Rect Renderer::ImageRect(const Image& image, const RectTransform& rect) {
  const Rect local = rect.LocalRect();
  return image.preserveAspect && image.sprite ? FitAspect(local, image.sprite->size()) : local;
}

bool Renderer::CoversOutput(const DrawItem& item) const {
  if (item.kind != DrawItem::Kind::Image) return false;
  const auto& image = static_cast<const Image&>(*item.component);
  // Asked without decoding: a picture that fails to decode draws as an opaque rectangle too.
  const bool opaque = !image.sprite || image.sprite->pixels.empty() || image.sprite->opaque;
  if (!opaque || !WholeAlpha(image.color.a * item.alpha) || image.fill != Image::Fill::Simple) return false;
  const GameObject& object = image.gameObject();
  const Vec2 scale = object.worldScale();
  if (object.worldRotation() != 0 || scale.x <= 0 || scale.y <= 0) return false;
  const Rect local = ImageRect(image, *item.rect);
  const Vec2 a = mapping_.DesignToPixel(object.LocalToWorld({local.x, local.y + local.h}));
  const Vec2 b = mapping_.DesignToPixel(object.LocalToWorld({local.x + local.w, local.y}));
  const Vec2 size = mapping_.screenSize();
  return a.x <= 0 && a.y <= 0 && b.x >= size.x && b.y >= size.y;
}

size_t Renderer::FirstShown() const {
  const auto& items = list_.items();
  for (size_t i = items.size(); i-- > 0;) {
    if (CoversOutput(items[i])) return i;
  }
  return 0;
}

void Renderer::ClearTarget() {
  const SDL_Color c = ToSdl(clearColor_);
  SDL_SetRenderDrawColor(renderer_.get(), c.r, c.g, c.b, 255);
  SDL_RenderClear(renderer_.get());
}

void Renderer::DrawItems(size_t from, size_t to) {
  const auto& items = list_.items();
  for (size_t i = from; i < to; ++i) {
    const DrawItem& item = items[i];
    switch (item.kind) {
      case DrawItem::Kind::Image:
        DrawImage(static_cast<const Image&>(*item.component), *item.rect, item.alpha);
        break;
      case DrawItem::Kind::Text:
        DrawText(static_cast<const Text&>(*item.component), *item.rect, item.alpha);
        break;
      case DrawItem::Kind::Particles:
        DrawParticles(static_cast<const ParticleBurst&>(*item.component), item.alpha);
        break;
    }
  }
}

void Renderer::DrawImage(const Image& image, const RectTransform& rect, float alpha) {
  const Color tint = WithAlpha(image.color, alpha);
  if (tint.a <= 0) return;
  const Rect local = ImageRect(image, rect);
  const bool opaque = image.sprite && image.sprite->opaque && WholeAlpha(tint.a);
  const SDL_BlendMode blend = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  if (image.fill == Image::Fill::Radial360) {
    DrawRadial(PictureTexture(image.sprite, blend), image.gameObject(), local, image, tint);
  } else {
    // A plain rectangle is the white texture tinted; a picture's texture is found as it is drawn.
    SDL_Texture* plain = image.sprite ? nullptr : PictureTexture(nullptr, blend);
    DrawQuad(plain, image.gameObject(), local, tint, image.sprite, blend);
  }
}

SDL_Texture* Renderer::PictureTexture(const SpritePtr& sprite, SDL_BlendMode blend) {
  // A sprite that cannot be uploaded still shows its rectangle.
  SDL_Texture* texture = textures_->Get(sprite);
  if (!texture) texture = White();
  if (texture) SDL_SetTextureBlendMode(texture, blend);
  return texture;
}

void Renderer::DrawQuad(SDL_Texture* texture, const GameObject& object, const Rect& local, Color tint,
                        const SpritePtr& sprite, SDL_BlendMode blend) {
  if (!texture && !sprite) return;
  const Vec2 scale = object.worldScale();
  const float w = std::abs(local.w * scale.x) * mapping_.scale();
  const float h = std::abs(local.h * scale.y) * mapping_.scale();
  if (w <= 0 || h <= 0) return;
  const Vec2 centre = mapping_.DesignToPixel(object.LocalToWorld({local.x + local.w * 0.5f, local.y + local.h * 0.5f}));
  const SDL_FRect target{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
  const int flip = (scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
  const SDL_Color c = ToSdl(tint);
  const float angle = object.worldRotation();
  const bool upright = !TurnsVisibly(angle, w, h) && flip == 0;
  const SDL_Rect pixels = WholePixels(target);
  const bool scaledAsDrawn = sprite && EnlargedOverMuchOfTheOutput(*sprite, pixels);
  // An opaque picture enlarged over much of the output is copied scaled.
  const bool direct = upright && (blend == SDL_BLENDMODE_BLEND || scaledAsDrawn) &&
                      int64_t{pixels.w} * pixels.h >= kDirectBlendPixels && DirectTarget();
  if (direct && DrawnDirect(texture, sprite, pixels, scaledAsDrawn, c, blend)) return;
  // The common case takes the short path: whole pixels, from a picture
  // already at that size, so the copy does not scale. Its full-size texture
  // is not asked for then: it may have been let go.
  if (SDL_Texture* sized =
          upright && sprite && !scaledAsDrawn ? textures_->GetSized(sprite, pixels.w, pixels.h) : nullptr) {
    texture = sized;
    SDL_SetTextureBlendMode(texture, blend);
    if (drawingLayer_ && (pixels.w != sprite->width() || pixels.h != sprite->height())) {
      layerSized_.push_back({sprite, pixels.w, pixels.h});
    }
  } else if (sprite) {
    texture = PictureTexture(sprite, blend);
    // The layer keeps the picture for its next redraw: here its own texture.
    if (drawingLayer_ && scaledAsDrawn) layerSized_.push_back({sprite, sprite->width(), sprite->height()});
  }
  if (!texture) return;
  if (upright && texture == white_.get()) {
    // A plain rectangle (a veil, a bar) is filled: SDL blends a fill several
    // times faster than it stretches a texture, by the same arithmetic.
    if (direct) {
      SDL_RenderFlush(renderer_.get());  // what was queued before lands first
      if (FillAsSdl(*DirectTarget(), pixels, c)) return;
    }
    SDL_SetRenderDrawBlendMode(renderer_.get(), blend);
    SDL_SetRenderDrawColor(renderer_.get(), c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(renderer_.get(), &pixels);
    return;
  }
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  if (upright) {
    SDL_RenderCopy(renderer_.get(), texture, nullptr, &pixels);
    return;
  }
  // The design space turns anticlockwise with y up; SDL turns clockwise with y down.
  SDL_RenderCopyExF(renderer_.get(), texture, nullptr, &target, -static_cast<double>(angle), nullptr,
                    static_cast<SDL_RendererFlip>(flip));
}

bool Renderer::DrawnDirect(SDL_Texture* texture, const SpritePtr& sprite, const SDL_Rect& pixels, bool scaledAsDrawn,
                           SDL_Color tint, SDL_BlendMode blend) {
  if (!sprite) return texture && BlendDirect(texture, pixels, tint, blend);
  if (!scaledAsDrawn) {
    if (SDL_Texture* sized = textures_->Held(sprite, pixels.w, pixels.h))
      return BlendDirect(sized, pixels, tint, blend);
  }
  // Without a copy at the drawn size, the picture is scaled from its own
  // pixels as it blends, sampling the pixels the copy would have, and
  // blended alike when the copy's draw would have been tinted or faded
  // (through the generic blitter too): a picture fading and scaling in makes
  // no copies, and its own texture is the smaller on a large screen. So is
  // one that only scales (a panel's pop), whose copies would last a frame:
  // blended untinted, its edges may differ from a copy's by a shade.
  const bool plain = (tint.r & tint.g & tint.b & tint.a) == 0xFF;
  if (!scaledAsDrawn && plain && !textures_->Resizing(sprite)) return false;
  // Pixels in memory (a screenshot) are read where they are: no texture of
  // a window's size beside them.
  if (sprite->pixels.decoded()) {
    SDL_Surface& surface = *sprite->pixels.get();
    return BlendView({surface.pixels, surface.pitch, surface.w, surface.h, surface.format->format}, pixels, tint,
                     blend);
  }
  SDL_Texture* own = textures_->Get(sprite);
  return own && BlendDirect(own, pixels, tint, blend);
}

SDL_Surface* Renderer::DirectTarget() const {
  if (drawingLayer_) return nullptr;  // a render target's pixels are out of reach
  SDL_Surface* target = surface_                           ? surface_.get()
                        : window_ && !throughFrameTexture_ ? SDL_GetWindowSurface(window_.get())
                                                           : nullptr;
  const Vec2 size = mapping_.screenSize();
  if (!target || target->w != static_cast<int>(size.x) || target->h != static_cast<int>(size.y)) return nullptr;
  return target;
}

bool Renderer::BlendDirect(SDL_Texture* texture, const SDL_Rect& pixels, SDL_Color tint, SDL_BlendMode blend) {
  if (texture == white_.get()) return false;
  PixelView picture;
  int access = 0;
  if (SDL_QueryTexture(texture, &picture.format, &access, &picture.width, &picture.height) != 0 ||
      access != SDL_TEXTUREACCESS_STREAMING) {
    return false;
  }
  void* bytes = nullptr;
  if (SDL_LockTexture(texture, nullptr, &bytes, &picture.pitch) != 0) return false;
  picture.pixels = bytes;
  const bool drawn = BlendView(picture, pixels, tint, blend);
  SDL_UnlockTexture(texture);
  return drawn;
}

bool Renderer::BlendView(const PixelView& picture, const SDL_Rect& pixels, SDL_Color tint, SDL_BlendMode blend) {
  SDL_Surface* target = DirectTarget();
  if (!target || !BlendsAsSdl(picture, target->format->format, pixels, tint, blend)) return false;
  // What was queued before lands first.
  SDL_RenderFlush(renderer_.get());
  return BlendAsSdl(picture, *target, pixels, tint, blend, blendScratch_);
}

bool Renderer::EnlargedOverMuchOfTheOutput(const Sprite& sprite, const SDL_Rect& pixels) const {
  const int64_t drawn = int64_t{pixels.w} * pixels.h;
  const Vec2 output = mapping_.screenSize();
  return sprite.opaque && drawn > int64_t{sprite.width()} * sprite.height() &&
         static_cast<double>(drawn) * kScaledAsDrawnShare >= static_cast<double>(output.x) * output.y;
}

void Renderer::DrawRadial(SDL_Texture* texture, const GameObject& object, const Rect& local, const Image& image,
                          Color tint) {
  std::vector<Vec2>& fan = radialFan_;
  RadialFillFan(local, image.fillAmount, image.fillClockwise, fan);
  if (fan.size() < 3) return;
  const SDL_Color c = ToSdl(tint);
  std::vector<SDL_Vertex>& vertices = radialVertices_;
  vertices.clear();
  for (Vec2 p : fan) {
    const Vec2 pixel = mapping_.DesignToPixel(object.LocalToWorld(p));
    const SDL_FPoint uv{(p.x - local.x) / local.w, 1 - (p.y - local.y) / local.h};
    vertices.push_back({{pixel.x, pixel.y}, c, uv});
  }
  std::vector<int>& indices = radialIndices_;
  indices.clear();
  for (int i = 1; i + 1 < static_cast<int>(fan.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
  // Vertex colours carry the tint here.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_RenderGeometry(renderer_.get(), texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

void Renderer::DrawText(const Text& text, const RectTransform& rect, float alpha) {
  const Color tint = WithAlpha(text.color, alpha);
  const Color outlineTint = WithAlpha(text.outlineColor, alpha);
  if (text.text.empty() || (tint.a <= 0 && (!text.outline || outlineTint.a <= 0))) return;
  const TextCache::Block* block = TextBlock(text, rect);
  if (!block) return;
  const float scale = mapping_.scale();
  const float w = static_cast<float>(block->width) / scale;
  const float h = static_cast<float>(block->height) / scale;
  const Rect r = rect.LocalRect();
  const int column = AlignColumn(text.alignment);
  const int row = AlignRow(text.alignment);
  const float x = column == 0 ? r.x : column == 1 ? r.x + (r.w - w) * 0.5f : r.x + r.w - w;
  const float y = row == 0 ? r.y + r.h - h : row == 1 ? r.y + (r.h - h) * 0.5f : r.y;
  if (block->outline) {
    const float o = static_cast<float>(block->outlineWidth) / scale;
    DrawQuad(block->outline.get(), text.gameObject(), {x - o, y - o, w + 2 * o, h + 2 * o}, outlineTint);
  }
  DrawQuad(block->fill.get(), text.gameObject(), {x, y, w, h}, tint);
}

void Renderer::KeyOf(const Text& text, const LabelLook& look, std::string& key) {
  key.assign(text.text);
  key += '\x1f';
  key += look.bold ? 'b' : 'n';
  for (int part : {look.size, look.outline, look.layout.letterSpacing, look.layout.wrapWidth,
                   static_cast<int>(look.layout.align)}) {
    AppendNumber(key, part);
    key += ',';
  }
}

Renderer::LabelLook Renderer::LookOf(const Text& text, const RectTransform& rect) const {
  // Rasterised at the canvas scale; the object's own scale stretches the result,
  // so a pulsing label does not rasterise every frame.
  const float scale = mapping_.scale();
  LabelLook look;
  look.size = std::max(1, Pixels(static_cast<float>(text.fontSize), scale));
  look.bold = text.style == Text::Style::Bold;
  look.outline = text.outline ? std::max(1, Pixels(text.outlineWidth, scale)) : 0;
  look.layout.letterSpacing = Pixels(text.letterSpacing, scale);
  look.layout.wrapWidth = std::max(0, Pixels(rect.size.x, scale));
  look.layout.align = LinesFor(text.alignment);
  return look;
}

const TextCache::Block* Renderer::TextBlock(const Text& text, const RectTransform& rect) {
  LabelLook look = LookOf(text, rect);
  std::string& key = textKey_;
  KeyOf(text, look, key);
  if (drawingLayer_) layerTexts_.push_back(key);
  if (const TextCache::Block* cached = texts_.Find(key)) return cached;
  std::optional<TextCache::Block> block = ahead_.TakeLabel(key);
  if (!block) block = RasteriseLabel(text, std::move(look));
  return block ? &texts_.Insert(key, std::move(*block)) : nullptr;
}

std::optional<std::pair<std::string, TextCache::Block>> Renderer::LabelAhead(const Text& text,
                                                                             const RectTransform& rect) {
  LabelLook look = LookOf(text, rect);
  std::string key;
  KeyOf(text, look, key);
  // One still cached (the part has just gone) is kept for it instead of ageing out.
  std::optional<TextCache::Block> block = texts_.Take(key);
  if (!block) block = RasteriseLabel(text, std::move(look));
  if (!block) return std::nullopt;
  return std::pair{std::move(key), std::move(*block)};
}

std::optional<TextCache::Block> Renderer::RasteriseLabel(const Text& text, LabelLook look) {
  look.layout.text = DecodeUtf8(text.text);
  FontSet::Face face = fonts_.FaceFor(look.layout.text, look.bold, look.size);
  TTF_Font* font = fonts_.Get(face, look.size);
  if (!font && face == FontSet::Face::Cjk) {
    // Without the CJK face the Latin one still draws what it can.
    face = look.bold ? FontSet::Face::LatinBold : FontSet::Face::LatinRegular;
    font = fonts_.Get(face, look.size);
  }
  if (!font) return std::nullopt;
  TTF_Font* outlineFont = look.outline > 0 ? fonts_.Get(face, look.size, look.outline) : nullptr;
  const TextBitmap bitmap = RasteriseText(*font, outlineFont, look.outline, look.layout);
  if (!bitmap.fill) return std::nullopt;

  TextCache::Block block;
  block.width = bitmap.fill->w;
  block.height = bitmap.fill->h;
  block.outlineWidth = look.outline;
  // Read back by BlendDirect, as every label is drawn tinted.
  const bool readable = textures_->texturesReadable();
  block.fill = TextureCache::Upload(*renderer_, *bitmap.fill, readable);
  if (bitmap.outline) block.outline = TextureCache::Upload(*renderer_, *bitmap.outline, readable);
  if (!block.fill) return std::nullopt;
  SDL_SetTextureBlendMode(block.fill.get(), SDL_BLENDMODE_BLEND);
  if (block.outline) SDL_SetTextureBlendMode(block.outline.get(), SDL_BLENDMODE_BLEND);
  ++labelsRasterised_;
  return block;
}

void Renderer::DrawParticles(const ParticleBurst& burst, float alpha) {
  SDL_Texture* texture = textures_->Get(burst.sprite);
  if (!texture) texture = White();
  for (const auto& particle : burst.particles()) {
    const Color tint = WithAlpha(burst.ColorOf(particle), alpha);
    const float size = burst.SizeOf(particle);
    if (tint.a <= 0 || size <= 0) continue;
    const Rect square{particle.position.x - size * 0.5f, particle.position.y - size * 0.5f, size, size};
    DrawQuad(texture, burst.gameObject(), square, tint);
  }
}

}  // namespace qv
