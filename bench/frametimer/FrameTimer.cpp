// The frame timer: a library preloaded into the game or the floor
// (LD_PRELOAD) that times each frame's work from outside, by the presents.
// A frame's work is the time from one present's end to the next one's, less
// what the program spent waiting in between (SDL_Delay, SDL_WaitEventTimeout):
// everything it did for that frame, the work after the previous present (a
// capture reading the frame back) included. At exit it writes one line per
// frame to the file QUORVEX_FRAME_TIMES names (nothing without it): when the
// frame was shown, in milliseconds after the first present, and its work in
// milliseconds. The first frame, start-up included, is left out.

#include <SDL.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Frame {
  double shownMs;
  double workMs;
};

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Timer {
  bool presented = false;
  Clock::time_point firstPresent;
  Clock::time_point lastPresent;
  Clock::duration waited{};
  std::vector<Frame> frames;

  Timer() { frames.reserve(1 << 16); }
  ~Timer() {
    const char* path = std::getenv("QUORVEX_FRAME_TIMES");
    if (!path) return;
    if (std::FILE* out = std::fopen(path, "w")) {
      for (const Frame& frame : frames) std::fprintf(out, "%.3f %.3f\n", frame.shownMs, frame.workMs);
      std::fclose(out);
    }
  }
};

Timer& TheTimer() {
  static Timer timer;
  return timer;
}

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// Times a wait: what it took is not the frame's work.
template <typename Call>
auto Waiting(Call call) {
  const Clock::time_point start = Clock::now();
  auto result = call();
  TheTimer().waited += Clock::now() - start;
  return result;
}

}  // namespace

extern "C" {

void SDL_RenderPresent(SDL_Renderer* renderer) {
  static auto next = Next<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
  next(renderer);
  Timer& timer = TheTimer();
  const Clock::time_point now = Clock::now();
  if (timer.presented) {
    timer.frames.push_back(
        {Milliseconds(now - timer.firstPresent), Milliseconds(now - timer.lastPresent - timer.waited)});
  } else {
    timer.firstPresent = now;
  }
  timer.presented = true;
  timer.lastPresent = now;
  timer.waited = {};
}

void SDL_Delay(Uint32 ms) {
  static auto next = Next<void (*)(Uint32)>("SDL_Delay");
  Waiting([&] {
    next(ms);
    return 0;
  });
}

int SDL_WaitEventTimeout(SDL_Event* event, int timeout) {
  static auto next = Next<int (*)(SDL_Event*, int)>("SDL_WaitEventTimeout");
  return Waiting([&] { return next(event, timeout); });
}

}  // extern "C"
