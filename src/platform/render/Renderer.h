#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/math/Color.h"
#include "platform/render/AheadPreparer.h"
#include "platform/render/CanvasMapping.h"
#include "platform/render/DrawList.h"
#include "platform/render/FontSet.h"
#include "platform/render/ModulatedBlend.h"
#include "platform/render/SdlHandles.h"
#include "platform/render/Sprite.h"
#include "platform/render/StaticLayerPlan.h"
#include "platform/render/TextCache.h"
#include "platform/render/TextRaster.h"
#include "platform/render/TextureCache.h"

namespace qv {

class GameObject;
class Image;
class ParticleBurst;
class RectTransform;
class Scene;
class Text;

// Draws the scene tree on the design canvas fitted into the window (or, when
// headless, into an off-screen picture of the window's size): depth first in
// sibling order, skipping inactive objects, with group alpha multiplied down
// the tree. Nothing is drawn or rasterised until a frame is rendered. What
// lies under an opaque picture covering the whole output is not drawn, and
// the leading part of a frame that stays the same is drawn once into a static
// layer that later frames start from (StaticLayerPlan).
class Renderer {
 public:
  // Headless draws into memory with SDL's software renderer and needs no video
  // driver. Otherwise opens a resizable window of the options' size; the
  // software kind keeps SDL from presenting through GL. When the window cannot
  // be made, logs why and draws headless.
  Renderer(Log& log, Resources& resources, const EngineOptions& options);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  bool ready() const { return renderer_ != nullptr; }
  SDL_Window* window() const { return window_.get(); }
  // The drawing area in pixels and the canvas fitted into it.
  Vec2 outputSize() const;
  CanvasMapping mapping() const { return CanvasMapping(outputSize()); }
  // The colour of the bars around the canvas and of everything not drawn.
  void SetClearColor(Color color) { clearColor_ = color; }

  // Draws one frame of the scene and shows it in the window.
  void Render(const Scene& scene);
  // Draws and shows a frame only when the scene would look different from the
  // last frame shown this way (DrawSignature), or when `forced` (the window was
  // exposed, its textures were lost). True when it drew.
  bool RenderWhenChanged(const Scene& scene, bool forced);
  // The renderer's textures lost their pixels: the render targets only
  // (SDL_RENDER_TARGETS_RESET), and the static layer is drawn again before it
  // is used; or every texture (SDL_RENDER_DEVICE_RESET), and the pictures and
  // texts are made again from their sprites and strings when next drawn.
  void TexturesLost(bool everyTexture);
  int64_t framesDrawn() const { return frames_; }

  // The last frame drawn as a picture (RGBA, pivot at its corner); none
  // before the first frame.
  SpritePtr Capture();
  // The last frame drawn as a picture to draw: with the software renderer
  // read straight into a texture, which is then its only copy (its pixels
  // are read back from it when asked for), marked opaque when the output has
  // no alpha (a window's); otherwise as Capture. None before the first
  // frame.
  // While the picture is held, no static layer is: both are a window's worth
  // of pixels, and the picture is drawn over the output (a paused frame).
  SpritePtr CapturePicture();
  // The pictures and labels of a hidden part of the scene (the board behind a
  // panel, a panel that may open next) are decoded and rasterised ahead over
  // the quiet frames that follow (not drawn, or drawn within kQuietFrame: no
  // transition is under way), so that showing it does not stall on them
  // (AheadPreparer).
  void PrepareAheadFor(const GameObject& part) { ahead_.For(part); }
  // Writes the last frame drawn to a PNG file; false (with an error line) when
  // it cannot.
  bool SavePng(const std::filesystem::path& path);
  // Writes a picture to a PNG file, replacing the file; false (with an error
  // line) when it cannot.
  bool SavePng(const Sprite& picture, const std::filesystem::path& path);

  size_t cachedTextures() const { return textures_ ? textures_->size() : 0; }
  size_t fullSizeTexturesHeld() const { return textures_ ? textures_->sourcesHeld() : 0; }
  size_t cachedSizedTextures() const { return textures_ ? textures_->sizedCount() : 0; }
  int64_t sizedCopiesMade() const { return textures_ ? textures_->sizedMade() : 0; }
  size_t cachedTexts() const { return texts_.size(); }
  // Labels rasterised so far, while drawing or ahead.
  int64_t labelsRasterised() const { return labelsRasterised_; }
  // Widgets the static layer held in the last frame, and how often it has
  // been drawn.
  size_t layerWidgets() const { return layerHeld_; }
  int64_t layerDraws() const { return layerDraws_; }

 private:
  void OpenHeadless(Vec2 size);
  void OpenWindow(const EngineOptions& options);
  // A texture to draw into, of this size and format: made again when the size
  // changed. False (with an error line) when it cannot be made.
  bool PrepareTarget(TexturePtr& texture, uint32_t format, Vec2 size, const char* what);
  // Walks the scene into the draw list and chains the signatures of what a
  // frame of it shows; false when there is nothing to draw into.
  bool Collect(const Scene& scene);
  // The first widget drawn: the last opaque picture covering the whole output.
  size_t FirstShown() const;
  bool CoversOutput(const DrawItem& item) const;
  // The static layer's pixels go; it is drawn again before it is next used.
  void ReleaseLayer();
  // CapturePicture with the software renderer: the frame read straight into
  // a texture, which is then its only copy.
  SpritePtr ReadFrameIntoTexture();
  void DrawCollected();
  // Fills the current target with the clear colour.
  void ClearTarget();
  void DrawItems(size_t from, size_t to);
  void DrawImage(const Image& image, const RectTransform& rect, float alpha);
  void DrawText(const Text& text, const RectTransform& rect, float alpha);
  void DrawParticles(const ParticleBurst& burst, float alpha);
  // A texture stretched over a rectangle of the object's space.
  // With the sprite given, an upright quad is drawn from the sprite's picture
  // at the pixel size it covers.
  // Without a texture, the sprite's is used (a picture it cannot give draws
  // as a white rectangle), drawn with `blend`.
  void DrawQuad(SDL_Texture* texture, const GameObject& object, const Rect& local, Color tint,
                const SpritePtr& sprite = nullptr, SDL_BlendMode blend = SDL_BLENDMODE_BLEND);
  // An opaque picture enlarged over at least 1/kScaledAsDrawnShare of the
  // output (a background on a large screen) is scaled as it is drawn, from
  // its own texture, and never kept at the larger size: such a picture sits
  // in the static layer, drawn seldom, while a copy would hold up to a
  // window's worth of pixels beside the layer. (Opaque only: SDL blends a
  // see-through picture a shade differently when it scales as it blends.)
  static constexpr int kScaledAsDrawnShare = 8;
  bool EnlargedOverMuchOfTheOutput(const Sprite& sprite, const SDL_Rect& pixels) const;
  // A blend onto the window's or the headless target's pixels, over at least
  // this many pixels, that BlendAsSdl covers is drawn by it instead of SDL,
  // and a veil by FillAsSdl: the same pixels in a fraction of the time (a
  // full-window picture fading, a panel scaling in, a tinted label, an
  // enlarged background, the pause panel's shade).
  static constexpr int64_t kDirectBlendPixels = 64 * 64;
  static constexpr std::chrono::milliseconds kQuietFrame{6};
  // Draws the picture onto the output's pixels itself (BlendAsSdl) where that
  // draws what SDL would: from its copy at the drawn size if one is kept,
  // else, where that blends alike, from its own pixels. False, having drawn
  // nothing, when SDL is to draw it.
  bool DrawnDirect(SDL_Texture* texture, const SpritePtr& sprite, const SDL_Rect& pixels, bool scaledAsDrawn,
                   SDL_Color tint, SDL_BlendMode blend);
  // The surface the next draw lands on, when the program can write it itself:
  // the window's with the software renderer, or the headless target; not the
  // static layer's.
  SDL_Surface* DirectTarget() const;
  // Draws the texture onto the pixels as SDL would (BlendAsSdl); false,
  // having drawn nothing, when it cannot, and SDL is to draw it.
  bool BlendDirect(SDL_Texture* texture, const SDL_Rect& pixels, SDL_Color tint, SDL_BlendMode blend);
  // The same from pixels the program holds.
  bool BlendView(const PixelView& picture, const SDL_Rect& pixels, SDL_Color tint, SDL_BlendMode blend);
  // The sprite's full-size texture (the white one when it has none), set to `blend`.
  SDL_Texture* PictureTexture(const SpritePtr& sprite, SDL_BlendMode blend);
  // Where an image's picture goes, in the object's space.
  static Rect ImageRect(const Image& image, const RectTransform& rect);
  void DrawRadial(SDL_Texture* texture, const GameObject& object, const Rect& local, const Image& image, Color tint);
  // How a label is rasterised at the canvas scale, and its text cache key
  // from that, built in `key`.
  struct LabelLook {
    int size = 1;
    bool bold = false;
    int outline = 0;
    TextLayout layout;
  };
  LabelLook LookOf(const Text& text, const RectTransform& rect) const;
  static void KeyOf(const Text& text, const LabelLook& look, std::string& key);
  // The label's rasterised text: from the cache, made ahead, or made now.
  const TextCache::Block* TextBlock(const Text& text, const RectTransform& rect);
  // The label's text made now, for the cache to keep; none when it cannot be made.
  std::optional<TextCache::Block> RasteriseLabel(const Text& text, LabelLook look);
  // The label's text made ahead (or taken out of the cache), with its key.
  std::optional<std::pair<std::string, TextCache::Block>> LabelAhead(const Text& text, const RectTransform& rect);
  SDL_Texture* White();

  // Declared in the order they must start; they are torn down in reverse.
  Log* log_;
  TtfSession ttf_;
  VideoSession video_;
  WindowPtr window_;
  SurfacePtr surface_;  // the headless target
  SdlRendererPtr renderer_;
  // With a window whose renderer does not keep its pixels after a present
  // (a GPU's back buffer), frames are drawn here and then shown; the software
  // renderer draws straight into the window.
  TexturePtr frame_;
  bool throughFrameTexture_ = false;
  TexturePtr layer_;                           // the static layer, the output's size and format
  std::weak_ptr<const Sprite> capturedFrame_;  // the last CapturePicture, while someone holds it
  uint32_t layerFormat_ = SDL_PIXELFORMAT_ARGB8888;
  TexturePtr white_;
  std::unique_ptr<TextureCache> textures_;
  AheadPreparer ahead_;
  AheadPreparer::LabelMaker labelAhead_ = [this](const Text& text, const RectTransform& rect) {
    return LabelAhead(text, rect);
  };
  TextCache texts_;
  FontSet fonts_;
  Color clearColor_{0, 0, 0, 1};
  CanvasMapping mapping_{CanvasMapping::kDesignSize};
  int64_t frames_ = 0;
  int64_t labelsRasterised_ = 0;
  std::optional<uint64_t> shownSignature_;  // of the last frame RenderWhenChanged drew

  DrawList list_;
  size_t firstShown_ = 0;
  // signatures_[i]: the frame after its first i shown widgets; the last is the frame's.
  std::vector<uint64_t> signatures_;
  StaticLayerPlan layerPlan_;
  size_t layerHeld_ = 0;
  int64_t layerDraws_ = 0;
  // The pictures the layer drew, each at the size it keeps for the layer's
  // next redraw (a copy at its drawn size, or its own texture), kept while
  // the layer holds them.
  struct SizedUse {
    std::weak_ptr<const Sprite> sprite;
    int width = 0;
    int height = 0;
  };
  std::vector<SizedUse> layerSized_;
  std::vector<std::string> layerTexts_;  // the text cache's keys of the labels the layer drew
  bool drawingLayer_ = false;
  std::string lastTargetFailure_;  // the last render target that could not be made, told once
  // Storage kept from frame to frame, so that drawing again allocates nothing:
  // TextBlock's key, a radial fill's outline, vertices and triangles.
  std::string textKey_;
  std::vector<Vec2> radialFan_;
  std::vector<SDL_Vertex> radialVertices_;
  std::vector<int> radialIndices_;
  BlendScratch blendScratch_;
  // QUORVEX_PRESENT_STAMP set: the first present writes its monotonic time to
  // standard error, so start-up can be measured from outside.
  bool stampFirstPresent_ = false;
};

}  // namespace qv
