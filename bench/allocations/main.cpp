// Counts the heap allocations of the game's drawn frames: boots the game as
// the executable does (the same flags, in a window), runs the warm-up frames,
// then prints the allocations per frame over the counted ones. With --shot
// the warm-up presses and releases low in the middle of the window a second
// before it ends, as a player's first shot: a game begun by --start then
// plays, its stack creeping.
//
//   quorvex_allocations --warm N --count N [--shot] [game flags...]

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "AllocationCount.h"
#include "app/DeveloperStart.h"
#include "app/Flags.h"
#include "app/GameApp.h"
#include "app/PrefAssignment.h"
#include "platform/render/Renderer.h"

namespace {

// Takes "--warm N" and "--count N" out of the arguments; false on a bad value.
bool TakeCount(std::vector<std::string>& args, const std::string& name, int& out) {
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] != name) continue;
    if (i + 1 >= args.size()) return false;
    try {
      out = std::stoi(args[i + 1]);
    } catch (...) {
      return false;
    }
    args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
    return out > 0;
  }
  return true;
}

// Takes a flag without a value out of the arguments; true when it was there.
bool TakeSwitch(std::vector<std::string>& args, const std::string& name) {
  const auto it = std::find(args.begin(), args.end(), name);
  if (it == args.end()) return false;
  args.erase(it);
  return true;
}

// A left button press or release at this point of the window, through SDL's
// event queue as the window's own input comes.
void PushButton(SDL_Window* window, Uint32 type) {
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  SDL_Event event{};
  event.type = type;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.button.x = w / 2;
  event.button.y = h * 85 / 100;
  SDL_PushEvent(&event);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  int warm = 240;
  int count = 120;
  std::string error;
  const bool shot = TakeSwitch(args, "--shot");
  if (!TakeCount(args, "--warm", warm) || !TakeCount(args, "--count", count)) {
    std::fprintf(stderr, "usage: quorvex_allocations --warm N --count N [--shot] [game flags...]\n");
    return 2;
  }
  const auto flags = Flags::Parse(args, error);
  if (!flags || flags->headless || !flags->script.empty()) {
    std::fprintf(stderr, "quorvex_allocations: %s\n", flags ? "counts drawn frames: no --headless, no --script"
                                                            : error.c_str());
    return 2;
  }
  if (!allocation_count::CountSdl()) {
    std::fprintf(stderr, "quorvex_allocations: SDL's allocations cannot be counted\n");
    return 1;
  }
  GameApp app(flags->ToEngineOptions());
  ApplyPrefAssignments(flags->prefs, app.engine().prefs());
  if (!app.Boot()) return 1;
  if (flags->start) DeveloperStart::AddTo(app.scene(), *flags->start);

  constexpr double kStep = 1.0 / 60.0;
  constexpr int kShotBeforeEnd = 60;
  constexpr int kPressFrames = 6;
  SDL_Window* window = app.engine().renderer().window();
  for (int frame = 0; frame < warm; ++frame) {
    if (shot && window && frame == warm - kShotBeforeEnd) PushButton(window, SDL_MOUSEBUTTONDOWN);
    if (shot && window && frame == warm - kShotBeforeEnd + kPressFrames) PushButton(window, SDL_MOUSEBUTTONUP);
    app.loop().Frame(kStep);
  }
  const int64_t drawnBefore = app.engine().renderer().framesDrawn();
  const allocation_count::Counts before = allocation_count::Now();
  for (int frame = 0; frame < count; ++frame) app.loop().Frame(kStep);
  const allocation_count::Counts after = allocation_count::Now();
  // A frame with nothing changed is not drawn; with none drawn at all, what
  // the frames still allocate is counted per frame run.
  const int64_t drawn = app.engine().renderer().framesDrawn() - drawnBefore;
  const double frames = static_cast<double>(drawn > 0 ? drawn : count);
  std::printf("allocations per %s over %lld drawn of %d frames: ours %.2f (%.0f bytes), SDL %.2f\n",
              drawn > 0 ? "drawn frame" : "frame", static_cast<long long>(drawn), count,
              static_cast<double>(after.ours - before.ours) / frames,
              static_cast<double>(after.oursBytes - before.oursBytes) / frames,
              static_cast<double>(after.sdl - before.sdl) / frames);
  return 0;
}
