// The floor: the smallest SDL2 program that opens the game's portrait window,
// clears and presents frames, and reports how long start-up and a frame take.
// No SDL2 game can start faster or draw a frame cheaper than this.
//
//   quorvex_floor [--size WxH] [--frames N] [--renderer software|accelerated] [--unpaced]
//                 [--draw clear|tiles|panel] [--rows N] [--font FILE] [--still]
//
// --draw tiles draws what a busy board needs at the least: a full-window
// background picture and N rows (default 8) of labelled tiles in five columns, scaled to the
// window's width; --draw panel adds a dimmed veil and a framed panel over
// them, as a pop-up over the board. Labels need --font. --still draws and
// presents the first frame only and then just takes events at 60 Hz: the
// floor of a screen where nothing changes. With the environment
// variable QUORVEX_PRESENT_STAMP set, the first present writes its monotonic
// time to standard error, as the game does. It counts its heap allocations
// (ours and SDL's) and reports them per frame after the first.

#include <SDL.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AllocationCount.h"
#include "platform/render/SdlHandles.h"
#include "platform/render/Sprite.h"

namespace {

// The game's owning handles are header-only SDL wrappers: the floor stays a bare SDL2 program.
using qv::FontPtr;
using qv::SdlRendererPtr;
using qv::SurfacePtr;
using qv::TexturePtr;
using qv::WindowPtr;

enum class Drawing { Clear, Tiles, Panel };

struct Options {
  int width = 720;
  int height = 1280;
  int frames = 300;
  bool accelerated = false;
  bool paced = true;
  bool still = false;
  Drawing drawing = Drawing::Clear;
  int rows = 8;
  std::string font;
};

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    if (std::strcmp(arg, "--size") == 0 && value != nullptr &&
        std::sscanf(value, "%dx%d", &options.width, &options.height) == 2 && options.width > 0 &&
        options.height > 0) {
      ++i;
    } else if (std::strcmp(arg, "--frames") == 0 && value != nullptr && std::atoi(value) > 0) {
      options.frames = std::atoi(value);
      ++i;
    } else if (std::strcmp(arg, "--renderer") == 0 && value != nullptr &&
               (std::strcmp(value, "software") == 0 || std::strcmp(value, "accelerated") == 0)) {
      options.accelerated = std::strcmp(value, "accelerated") == 0;
      ++i;
    } else if (std::strcmp(arg, "--unpaced") == 0) {
      options.paced = false;
    } else if (std::strcmp(arg, "--still") == 0) {
      options.still = true;
    } else if (std::strcmp(arg, "--draw") == 0 && value != nullptr &&
               (std::strcmp(value, "clear") == 0 || std::strcmp(value, "tiles") == 0 ||
                std::strcmp(value, "panel") == 0)) {
      options.drawing = std::strcmp(value, "clear") == 0   ? Drawing::Clear
                        : std::strcmp(value, "tiles") == 0 ? Drawing::Tiles
                                                           : Drawing::Panel;
      ++i;
    } else if (std::strcmp(arg, "--rows") == 0 && value != nullptr && std::atoi(value) > 0 && std::atoi(value) <= 12) {
      options.rows = std::atoi(value);
      ++i;
    } else if (std::strcmp(arg, "--font") == 0 && value != nullptr) {
      options.font = value;
      ++i;
    } else {
      std::fprintf(stderr,
                   "usage: quorvex_floor [--size WxH] [--frames N] [--renderer software|accelerated] [--unpaced]\n"
                   "                     [--draw clear|tiles|panel] [--rows N] [--font FILE] [--still]\n");
      return std::nullopt;
    }
  }
  return options;
}

double Milliseconds(Uint64 from, Uint64 to) {
  return static_cast<double>(to - from) * 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
}

// A picture made once: a filled rectangle with a darker border, as a texture.
TexturePtr MakeFramedPicture(SDL_Renderer* renderer, int w, int h, SDL_Color fill, int border) {
  const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return nullptr;
  SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, fill.r / 2, fill.g / 2, fill.b / 2, 255));
  const SDL_Rect inner{border, border, w - 2 * border, h - 2 * border};
  SDL_FillRect(surface.get(), &inner, SDL_MapRGBA(surface->format, fill.r, fill.g, fill.b, 255));
  return TexturePtr(SDL_CreateTextureFromSurface(renderer, surface.get()));
}

// What a busy board frame draws, made once before the first frame.
class TilesFrame {
 public:
  static constexpr int kColumns = 5;

  TilesFrame(SDL_Renderer* renderer, int width, int height, int rows, const std::string& fontPath, bool panel)
      : width_(width), height_(height), rows_(rows), panel_(panel) {
    tile_ = width / kColumns * 9 / 10;
    gap_ = width / kColumns - tile_;
    background_ = MakeFramedPicture(renderer, width, height, {92, 60, 36, 255}, width / 40);
    if (panel_) panelPicture_ = MakeFramedPicture(renderer, width * 4 / 5, height / 2, {236, 220, 190, 255}, width / 60);
    TTF_Font* font = nullptr;
    if (!fontPath.empty() && TTF_Init() == 0) font = TTF_OpenFont(fontPath.c_str(), tile_ / 3);
    const FontPtr owned(font);
    for (int row = 0; row < rows_; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        const int value = 2 << (row + column);
        const Uint8 shade = static_cast<Uint8>(255 - (row + column) % 12 * 18);
        tiles_.push_back(MakeFramedPicture(renderer, tile_, tile_, {shade, static_cast<Uint8>(shade / 2), 60, 255},
                                           tile_ / 16));
        labels_.push_back(font ? Label(renderer, font, std::to_string(value)) : nullptr);
      }
    }
  }

  void Draw(SDL_Renderer* renderer) const {
    SDL_RenderCopy(renderer, background_.get(), nullptr, nullptr);
    const int top = height_ / 4;
    for (int row = 0; row < rows_; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        const size_t index = static_cast<size_t>(row * kColumns + column);
        const SDL_Rect at{gap_ / 2 + column * (tile_ + gap_), top + row * (tile_ + gap_), tile_, tile_};
        SDL_RenderCopy(renderer, tiles_[index].get(), nullptr, &at);
        if (!labels_[index]) continue;
        int w = 0, h = 0;
        SDL_QueryTexture(labels_[index].get(), nullptr, nullptr, &w, &h);
        const SDL_Rect label{at.x + (tile_ - w) / 2, at.y + (tile_ - h) / 2, w, h};
        SDL_RenderCopy(renderer, labels_[index].get(), nullptr, &label);
      }
    }
    if (!panel_) return;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 150);
    SDL_RenderFillRect(renderer, nullptr);
    const SDL_Rect panelAt{width_ / 10, height_ / 4, width_ * 4 / 5, height_ / 2};
    SDL_RenderCopy(renderer, panelPicture_.get(), nullptr, &panelAt);
  }

 private:
  static TexturePtr Label(SDL_Renderer* renderer, TTF_Font* font, const std::string& text) {
    const SurfacePtr surface(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
    return surface ? TexturePtr(SDL_CreateTextureFromSurface(renderer, surface.get())) : nullptr;
  }

  int width_;
  int height_;
  int rows_;
  bool panel_;
  int tile_ = 0;
  int gap_ = 0;
  TexturePtr background_;
  TexturePtr panelPicture_;
  std::vector<TexturePtr> tiles_;
  std::vector<TexturePtr> labels_;
};

void StampPresent() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  std::fprintf(stderr, "first present %lld ns\n",
               static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

}  // namespace

int main(int argc, char** argv) {
  const Uint64 started = SDL_GetPerformanceCounter();
  const auto options = ParseOptions(argc, argv);
  if (!options) return 2;

  if (!options->accelerated) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  const bool counting = allocation_count::CountSdl();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "quorvex_floor: SDL_Init failed: %s\n", SDL_GetError());
    return 1;
  }
  int status = 1;
  {
    const WindowPtr window(
        SDL_CreateWindow("Quorvex floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options->width,
                         options->height, SDL_WINDOW_SHOWN));
    const SdlRendererPtr renderer(
        window ? SDL_CreateRenderer(window.get(), -1,
                                    options->accelerated ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE)
               : nullptr);
    if (!renderer) {
      std::fprintf(stderr, "quorvex_floor: cannot open the window: %s\n", SDL_GetError());
    } else {
      const std::optional<TilesFrame> tiles =
          options->drawing == Drawing::Clear
              ? std::nullopt
              : std::make_optional<TilesFrame>(renderer.get(), options->width, options->height, options->rows,
                                               options->font, options->drawing == Drawing::Panel);
      const bool stamp = SDL_getenv("QUORVEX_PRESENT_STAMP") != nullptr;
      const double frameBudgetMs = 1000.0 / 60.0;
      double firstPresentMs = 0;
      allocation_count::Counts afterFirst;
      int frame = 0;
      const Uint64 loopStart = SDL_GetPerformanceCounter();
      for (bool quit = false; !quit && frame < options->frames;) {
        for (SDL_Event event; SDL_PollEvent(&event);) quit = quit || event.type == SDL_QUIT;
        if (!options->still || frame == 0) {
          SDL_SetRenderDrawColor(renderer.get(), 24, 20, 18, 255);
          SDL_RenderClear(renderer.get());
          if (tiles) tiles->Draw(renderer.get());
          SDL_RenderPresent(renderer.get());
          if (frame == 0) {
            firstPresentMs = Milliseconds(started, SDL_GetPerformanceCounter());
            if (stamp) StampPresent();
            afterFirst = allocation_count::Now();
          }
        }
        ++frame;
        if (options->paced) {
          // Sleep to the next 60 Hz deadline counted from the loop start, so lateness does not pile up.
          const double ahead = frameBudgetMs * frame - Milliseconds(loopStart, SDL_GetPerformanceCounter());
          if (ahead >= 1.0) SDL_Delay(static_cast<Uint32>(ahead));
        }
      }
      const double loopMs = Milliseconds(loopStart, SDL_GetPerformanceCounter());
      SDL_RendererInfo info{};
      SDL_GetRendererInfo(renderer.get(), &info);
      std::printf("renderer %s, window %dx%d, %s\n", info.name, options->width, options->height,
                  options->paced ? "paced to 60 fps" : "unpaced");
      std::printf("start-up to first present: %.2f ms\n", firstPresentMs);
      std::printf("mean frame time over %d frames: %.3f ms\n", frame, frame > 0 ? loopMs / frame : 0.0);
      if (counting && frame > 1) {
        const allocation_count::Counts now = allocation_count::Now();
        const double frames = frame - 1;
        std::printf("allocations per frame over %d frames: ours %.2f (%.0f bytes), SDL %.2f\n", frame - 1,
                    static_cast<double>(now.ours - afterFirst.ours) / frames,
                    static_cast<double>(now.oursBytes - afterFirst.oursBytes) / frames,
                    static_cast<double>(now.sdl - afterFirst.sdl) / frames);
      }
      status = 0;
    }
  }
  if (TTF_WasInit()) TTF_Quit();
  SDL_Quit();
  return status;
}
