// The floor: the smallest SDL2 program that opens the game's portrait window,
// clears and presents frames, and reports how long start-up and a frame take.
// No SDL2 game can start faster or draw a frame cheaper than this.
//
//   quorvex_floor [--size WxH] [--frames N] [--renderer software|accelerated] [--unpaced]

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace {

struct WindowDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};

struct Options {
  int width = 720;
  int height = 1280;
  int frames = 300;
  bool accelerated = false;
  bool paced = true;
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
    } else {
      std::fprintf(stderr,
                   "usage: quorvex_floor [--size WxH] [--frames N] [--renderer software|accelerated] [--unpaced]\n");
      return std::nullopt;
    }
  }
  return options;
}

double Milliseconds(Uint64 from, Uint64 to) {
  return static_cast<double>(to - from) * 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

int main(int argc, char** argv) {
  const Uint64 started = SDL_GetPerformanceCounter();
  const auto options = ParseOptions(argc, argv);
  if (!options) return 2;

  if (!options->accelerated) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "quorvex_floor: SDL_Init failed: %s\n", SDL_GetError());
    return 1;
  }
  int status = 1;
  {
    const std::unique_ptr<SDL_Window, WindowDeleter> window(
        SDL_CreateWindow("Quorvex floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options->width,
                         options->height, SDL_WINDOW_SHOWN));
    const std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(
        window ? SDL_CreateRenderer(window.get(), -1,
                                    options->accelerated ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE)
               : nullptr);
    if (!renderer) {
      std::fprintf(stderr, "quorvex_floor: cannot open the window: %s\n", SDL_GetError());
    } else {
      const double frameBudgetMs = 1000.0 / 60.0;
      double firstPresentMs = 0;
      int presented = 0;
      const Uint64 loopStart = SDL_GetPerformanceCounter();
      for (bool quit = false; !quit && presented < options->frames;) {
        for (SDL_Event event; SDL_PollEvent(&event);) quit = quit || event.type == SDL_QUIT;
        SDL_SetRenderDrawColor(renderer.get(), 24, 20, 18, 255);
        SDL_RenderClear(renderer.get());
        SDL_RenderPresent(renderer.get());
        if (presented++ == 0) firstPresentMs = Milliseconds(started, SDL_GetPerformanceCounter());
        if (options->paced) {
          // Sleep to the next 60 Hz deadline counted from the loop start, so lateness does not pile up.
          const double ahead = frameBudgetMs * presented - Milliseconds(loopStart, SDL_GetPerformanceCounter());
          if (ahead >= 1.0) SDL_Delay(static_cast<Uint32>(ahead));
        }
      }
      const double loopMs = Milliseconds(loopStart, SDL_GetPerformanceCounter());
      SDL_RendererInfo info{};
      SDL_GetRendererInfo(renderer.get(), &info);
      std::printf("renderer %s, window %dx%d, %s\n", info.name, options->width, options->height,
                  options->paced ? "paced to 60 fps" : "unpaced");
      std::printf("start-up to first present: %.2f ms\n", firstPresentMs);
      std::printf("mean frame time over %d frames: %.3f ms\n", presented, presented > 0 ? loopMs / presented : 0.0);
      status = 0;
    }
  }
  SDL_Quit();
  return status;
}
