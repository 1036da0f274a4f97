#pragma once

#include <SDL.h>

// A driver chosen for one test, given back after it: an overriding hint
// outlives the test and would outrank what later tests in the same process
// set through the environment.
class ScopedDriverHint {
 public:
  ScopedDriverHint(const char* hint, const char* driver) : hint_(hint) {
    SDL_SetHintWithPriority(hint, driver, SDL_HINT_OVERRIDE);
  }
  ~ScopedDriverHint() { SDL_ResetHint(hint_); }
  ScopedDriverHint(const ScopedDriverHint&) = delete;
  ScopedDriverHint& operator=(const ScopedDriverHint&) = delete;

 private:
  const char* hint_;
};
