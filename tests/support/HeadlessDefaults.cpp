// The suite runs headless however it is started (ctest, scripts/test, or the
// test binary by hand): no window, no sound device, SDL's software path. A
// variable already set in the environment is left as it is.
#include <cstdlib>

namespace {

const bool kHeadlessDefaults = [] {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
  return true;
}();

}  // namespace
