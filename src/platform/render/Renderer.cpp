#include "platform/render/Renderer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/render/DrawSignature.h"
#include "platform/resources/PngCodec.h"
#include "platform/scene/Scene.h"
#include "platform/time/StartupTrace.h"

namespace qv {
namespace {

// Pictures come and go at up to a window's size (copies of a panel scaling
// in, a captured frame). glibc's allocator raises the size it maps memory
// for to the largest block freed, after which such blocks come from the
// heap, which keeps their pages after they are freed: a few transitions
// would then hold the peak of all of them. A fixed threshold keeps every
// large block mapped, so its pages go back when it is freed.
void ReturnLargeBlocks() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

// The software renderer draws into memory the program can read back.
bool IsSoftware(SDL_Renderer& renderer) {
  // Zeroed first, so a query that fills in nothing reads as not software.
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(&renderer, &info);
  return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

Renderer::Renderer(Log& log, Resources& resources, const EngineOptions& options)
    : log_(&log), fonts_(log, resources), stampFirstPresent_(SDL_getenv("QUORVEX_PRESENT_STAMP") != nullptr) {
  ReturnLargeBlocks();
  if (!ttf_.started()) log_->Error(std::string("Renderer: cannot start SDL_ttf: ") + TTF_GetError());
  if (!options.headless) OpenWindow(options);
  if (!renderer_) OpenHeadless({static_cast<float>(options.windowWidth), static_cast<float>(options.windowHeight)});
  if (renderer_) {
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    textures_ = std::make_unique<TextureCache>(*renderer_, IsSoftware(*renderer_));
  }
  if (surface_) layerFormat_ = surface_->format->format;
}

Renderer::~Renderer() = default;

void Renderer::OpenHeadless(Vec2 size) {
  // At least one pixel each way, so a zero or negative option still gives a valid surface.
  const int w = std::max(1, static_cast<int>(size.x));
  const int h = std::max(1, static_cast<int>(size.y));
  surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (surface_) renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
  if (!renderer_) log_->Error(std::string("Renderer: cannot make the off-screen target: ") + SDL_GetError());
}

void Renderer::OpenWindow(const EngineOptions& options) {
  const bool software = options.renderer == RendererKind::Software;
  // Without this SDL shows software frames through a GL texture, which on
  // machines without a GPU costs far more than it saves.
  if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!video_.Start()) {
    log_->Error(std::string("Renderer: no video, drawing off-screen: ") + SDL_GetError());
    return;
  }
  window_.reset(SDL_CreateWindow("Quorvex", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.windowWidth,
                                 options.windowHeight, SDL_WINDOW_RESIZABLE));
  if (window_) {
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED));
  }
  if (!renderer_) {
    log_->Error(std::string("Renderer: cannot open the window, drawing off-screen: ") + SDL_GetError());
    window_.reset();
    return;
  }
  // The software renderer's window surface keeps its pixels after a present,
  // so the last frame can be read back from it; a GPU's back buffer does not.
  throughFrameTexture_ = !IsSoftware(*renderer_);
  // The layer in the window's own format is copied into it without converting.
  if (!throughFrameTexture_) layerFormat_ = SDL_GetWindowPixelFormat(window_.get());
  if (layerFormat_ == SDL_PIXELFORMAT_UNKNOWN) layerFormat_ = SDL_PIXELFORMAT_ARGB8888;
}

Vec2 Renderer::outputSize() const {
  if (surface_) return {static_cast<float>(surface_->w), static_cast<float>(surface_->h)};
  int w = 0;
  int h = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

bool Renderer::PrepareTarget(TexturePtr& texture, uint32_t format, Vec2 size, const char* what) {
  const int w = static_cast<int>(size.x);
  const int h = static_cast<int>(size.y);
  int tw = 0;
  int th = 0;
  if (texture) SDL_QueryTexture(texture.get(), nullptr, nullptr, &tw, &th);
  // Only the size is compared: a texture of the right size is kept whatever format is asked for.
  if (texture && tw == w && th == h) return true;
  texture.reset(SDL_CreateTexture(renderer_.get(), format, SDL_TEXTUREACCESS_TARGET, w, h));
  if (texture) {
    // Forgetting the last failure on success means the same failure is logged again if it returns
    // later.
    lastTargetFailure_.clear();
    return true;
  }
  // Tried again every frame: the same failure is told once, not every frame.
  std::string failure = std::string("Renderer: cannot make ") + what + ": " + SDL_GetError();
  if (failure != lastTargetFailure_) log_->Error(failure);
  lastTargetFailure_ = std::move(failure);
  return false;
}

bool Renderer::Collect(const Scene& scene) {
  const Vec2 size = outputSize();
  if (size.x < 1 || size.y < 1) return false;  // a minimised window
  mapping_ = CanvasMapping(size);
  list_.Collect(scene.root());
  firstShown_ = FirstShown();
  const auto& items = list_.items();
  signatures_.clear();
  signatures_.push_back(DrawSignature::Start(size, clearColor_));
  // Widgets below firstShown_ stay out of the chain, so a change among them does not alter the
  // frame's signature. With five items and firstShown_ at 2, the chain has four entries: the empty
  // frame, then one each for items 2, 3 and 4.
  for (size_t i = firstShown_; i < items.size(); ++i) {
    signatures_.push_back(DrawSignature::Then(signatures_.back(), items[i].look));
  }
  return true;
}

void Renderer::Render(const Scene& scene) {
  if (ready() && Collect(scene)) DrawCollected();
}

bool Renderer::RenderWhenChanged(const Scene& scene, bool forced) {
  if (!ready()) return false;
  if (!Collect(scene)) return true;  // nothing to draw into; shown again once there is
  if (!forced && shownSignature_ == signatures_.back()) {
    ahead_.AfterFrame(*textures_, true, labelAhead_);  // a frame not drawn has time to spare
    return false;
  }
  DrawCollected();
  shownSignature_ = signatures_.back();
  return true;
}

void Renderer::DrawCollected() {
  const auto started = std::chrono::steady_clock::now();
  const Vec2 size = mapping_.screenSize();
  if (throughFrameTexture_ && (!PrepareTarget(frame_, SDL_PIXELFORMAT_ARGB8888, size, "the frame texture") ||
                               SDL_SetRenderTarget(renderer_.get(), frame_.get()) != 0)) {
    return;
  }
  SDL_Texture* target = throughFrameTexture_ ? frame_.get() : nullptr;
  StaticLayerPlan::Decision layer = layerPlan_.Plan(signatures_);
  if (layer.held > 0 && !capturedFrame_.expired()) {
    // A captured frame held to be drawn (under the pause panel as it enters,
    // rests and leaves) is a window's worth of pixels drawn as a plain copy
    // or a fade: a layer beside it would hold a second window's worth for
    // little.
    layerPlan_.Forget();
    layer = {};
  }
  if (layer.redraw) {
    // A picture gone since the last frame (the captured frame a closing
    // panel let go) lets go of its texture before the layer is made.
    if (!layer_) textures_->DropGone();
    if (PrepareTarget(layer_, layerFormat_, size, "the static layer, drawing frames whole") &&
        SDL_SetRenderTarget(renderer_.get(), layer_.get()) == 0) {
      ClearTarget();
      layerSized_.clear();
      layerTexts_.clear();
      drawingLayer_ = true;
      DrawItems(firstShown_, firstShown_ + layer.held);
      drawingLayer_ = false;
      SDL_SetRenderTarget(renderer_.get(), target);
      ++layerDraws_;
    } else {
      layerPlan_.Forget();
      layer.held = 0;
    }
  }
  layerHeld_ = layer.held;
  if (layer.held > 0) {
    // A plain copy: the layer is the bottom of the frame.
    SDL_SetTextureBlendMode(layer_.get(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_.get(), layer_.get(), nullptr, nullptr);
    // The layer's pictures count as drawn: their sized copies stay for its next redraw.
    for (const SizedUse& use : layerSized_) textures_->GetSized(use.sprite.lock(), use.width, use.height);
    // And its labels keep their rasterised text.
    for (const std::string& key : layerTexts_) texts_.Find(key);
  } else {
    // A frame that holds nothing in the layer (a transition under way, a
    // captured frame shown) lets its window's worth of pixels go: at those
    // moments the most pictures are held besides.
    ReleaseLayer();
    ClearTarget();
  }
  DrawItems(firstShown_ + layer.held, list_.items().size());
  if (window_) {
    if (throughFrameTexture_) {
      SDL_SetRenderTarget(renderer_.get(), nullptr);
      SDL_RenderCopy(renderer_.get(), frame_.get(), nullptr, nullptr);
    }
    if (frames_ == 0) StartupMark("frame-drawn");
    SDL_RenderPresent(renderer_.get());
    if (stampFirstPresent_ && frames_ == 0) {
      const auto now = std::chrono::steady_clock::now().time_since_epoch();
      std::fprintf(stderr, "first present %lld ns\n",
                   static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    }
  }
  ++frames_;
  textures_->DropUnused();
  // A frame that cost little leaves time for decoding ahead: no transition
  // is under way, whose copies would add to the memory decoded.
  ahead_.AfterFrame(*textures_, std::chrono::steady_clock::now() - started < kQuietFrame, labelAhead_);
  texts_.EndFrame();
}

void Renderer::ReleaseLayer() {
  layerPlan_.Forget();
  layer_.reset();
  layerSized_.clear();
  layerTexts_.clear();
}

void Renderer::TexturesLost(bool everyTexture) {
  // This comes before the early return because the layer is a render target and loses its pixels
  // in both cases. frame_ needs no such step, since drawing a frame rebuilds it from the bottom
  // up.
  layerPlan_.Forget();
  if (!everyTexture) return;
  if (textures_) textures_->Clear();
  texts_.Clear();
  // These are made again on demand, white_ by White and the other two by PrepareTarget.
  white_.reset();
  layer_.reset();
  frame_.reset();
}

SpritePtr Renderer::Capture() {
  if (!ready() || frames_ == 0) {
    log_->Error("Renderer: no frame drawn yet to capture");
    return nullptr;
  }
  const Vec2 size = outputSize();
  auto sprite = std::make_shared<Sprite>();
  sprite->name = "capture";
  sprite->pivot = {0, 0};
  sprite->pixels.reset(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y), 32,
                                                      SDL_PIXELFORMAT_RGBA32));
  if (!sprite->pixels) return nullptr;
  // Elsewhere the default target still holds the last frame and can be read as it is.
  if (throughFrameTexture_) SDL_SetRenderTarget(renderer_.get(), frame_.get());
  const int read = SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, sprite->pixels->pixels,
                                        sprite->pixels->pitch);
  // The default target is restored before the result is checked, so a failed read does not leave
  // frame_ selected.
  if (throughFrameTexture_) SDL_SetRenderTarget(renderer_.get(), nullptr);
  if (read != 0) {
    log_->Error(std::string("Renderer: cannot read the frame back: ") + SDL_GetError());
    return nullptr;
  }
  return sprite;
}

SpritePtr Renderer::CapturePicture() {
  if (!ready() || frames_ == 0) return Capture();  // none, with its error line
  // No layer is held while the picture is: its pixels go first, so that the
  // frame and the layer are never held at once.
  ReleaseLayer();
  SpritePtr picture = throughFrameTexture_ || !textures_->texturesReadable() ? Capture() : ReadFrameIntoTexture();
  capturedFrame_ = picture;
  return picture;
}

SpritePtr Renderer::ReadFrameIntoTexture() {
  const Vec2 size = outputSize();
  const int w = static_cast<int>(size.x);
  const int h = static_cast<int>(size.y);
  // Read from an output without alpha (a window's), the frame is opaque, and
  // drawn back unfaded it is a plain copy; fading, SDL blends it as it did
  // the pictures read as RGBA, through its generic blitter. An output with
  // alpha keeps the RGBA picture a frame always was, blended as it was.
  const uint32_t output = surface_ ? surface_->format->format : layerFormat_;
  const bool opaque = !SDL_ISPIXELFORMAT_ALPHA(output);
  const uint32_t format = opaque ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32;
  TexturePtr texture(SDL_CreateTexture(renderer_.get(), format, SDL_TEXTUREACCESS_STREAMING, w, h));
  void* pixels = nullptr;
  int pitch = 0;
  if (!texture || SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) != 0) {
    log_->Error(std::string("Renderer: cannot make a texture for the frame: ") + SDL_GetError());
    return nullptr;
  }
  const int read = SDL_RenderReadPixels(renderer_.get(), nullptr, format, pixels, pitch);
  SDL_UnlockTexture(texture.get());
  if (read != 0) {
    log_->Error(std::string("Renderer: cannot read the frame back: ") + SDL_GetError());
    return nullptr;
  }
  auto handle = std::make_shared<std::weak_ptr<SDL_Texture>>();
  auto sprite = std::make_shared<Sprite>();
  sprite->name = "capture";
  sprite->pivot = {0, 0};
  sprite->opaque = opaque;
  sprite->pixels = SpritePixels(
      [handle, format, w, h](void* into, int intoPitch) {
        const std::shared_ptr<SDL_Texture> kept = handle->lock();
        void* from = nullptr;
        int fromPitch = 0;
        if (!kept || SDL_LockTexture(kept.get(), nullptr, &from, &fromPitch) != 0) return false;
        const bool copied =
            SDL_ConvertPixels(w, h, format, from, fromPitch, SDL_PIXELFORMAT_RGBA32, into, intoPitch) == 0;
        SDL_UnlockTexture(kept.get());
        return copied;
      },
      w, h);
  *handle = textures_->Adopt(sprite, std::move(texture));
  return sprite;
}

bool Renderer::SavePng(const std::filesystem::path& path) {
  SpritePtr frame = Capture();
  return frame && SavePng(*frame, path);
}

bool Renderer::SavePng(const Sprite& picture, const std::filesystem::path& path) {
  if (!picture.pixels) {
    log_->Error("Renderer: no picture to write to " + path.string());
    return false;
  }
  if (std::string problem; !WritePng(*picture.pixels, path, problem)) {
    log_->Error("Renderer: cannot write " + path.string() + ": " + problem);
    return false;
  }
  return true;
}

SDL_Texture* Renderer::White() {
  // Made on first use. If a step fails, white_ stays empty, the caller gets null and the next call
  // tries again.
  if (!white_) {
    SurfacePtr pixel(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!pixel) return nullptr;
    // All bits set is opaque white, so a colour multiplied into the texture comes out unchanged.
    SDL_FillRect(pixel.get(), nullptr, 0xFFFFFFFFu);
    white_.reset(SDL_CreateTextureFromSurface(renderer_.get(), pixel.get()));
    if (white_) SDL_SetTextureBlendMode(white_.get(), SDL_BLENDMODE_BLEND);
  }
  return white_.get();
}

}  // namespace qv
