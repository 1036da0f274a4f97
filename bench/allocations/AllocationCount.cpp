/*
 * Counts allocations by standing in front of malloc: the replaced operator new and the four
 * functions handed to SDL bump atomic counters, then pass the request on. Now() reads the running
 * totals, which are not reset here, so a caller takes two readings and subtracts.
 */
#include "AllocationCount.h"

#include <SDL.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Relaxed order is enough, since the counters guard no other data.
std::atomic<uint64_t> ours{0};
std::atomic<uint64_t> oursBytes{0};
std::atomic<uint64_t> sdl{0};

void* CountedMalloc(size_t size) {
  sdl.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size);
}
void* CountedCalloc(size_t count, size_t size) {
  sdl.fetch_add(1, std::memory_order_relaxed);
  return std::calloc(count, size);
}
void* CountedRealloc(void* memory, size_t size) {
  sdl.fetch_add(1, std::memory_order_relaxed);
  return std::realloc(memory, size);
}
void CountedFree(void* memory) { std::free(memory); }

void* Allocate(size_t size) {
  ours.fetch_add(1, std::memory_order_relaxed);
  oursBytes.fetch_add(size, std::memory_order_relaxed);
  // operator new may not return null, while malloc(0) may, so an empty request takes one byte;
  // oursBytes still grows by 0.
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(size_t size) { return Allocate(size); }
void* operator new[](size_t size) { return Allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, size_t) noexcept { std::free(memory); }

namespace allocation_count {

bool CountSdl() { return SDL_SetMemoryFunctions(CountedMalloc, CountedCalloc, CountedRealloc, CountedFree) == 0; }

Counts Now() {
  return {ours.load(std::memory_order_relaxed), oursBytes.load(std::memory_order_relaxed),
          sdl.load(std::memory_order_relaxed)};
}

}  // namespace allocation_count
