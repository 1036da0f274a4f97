#pragma once

#include <cstdint>

// Counts heap allocations of a whole program: ours through a replaced global
// operator new, SDL's through SDL_SetMemoryFunctions. Linked into a bench
// program only; the game itself never counts.
namespace allocation_count {

struct Counts {
  uint64_t ours = 0;  // operator new calls
  uint64_t oursBytes = 0;
  uint64_t sdl = 0;  // SDL_malloc, SDL_calloc and SDL_realloc calls that allocate
};

// Routes SDL's allocations through the counter; call before SDL_Init.
bool CountSdl();
Counts Now();

}  // namespace allocation_count
