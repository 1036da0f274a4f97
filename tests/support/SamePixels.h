#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace qv::test {

// Two 32-bit pictures of the same size and layout hold the same bytes, row by row.
inline bool SamePixels(const SDL_Surface& a, const SDL_Surface& b) {
  if (a.w != b.w || a.h != b.h) return false;
  for (int y = 0; y < a.h; ++y) {
    if (std::memcmp(static_cast<const std::uint8_t*>(a.pixels) + static_cast<std::ptrdiff_t>(y) * a.pitch,
                    static_cast<const std::uint8_t*>(b.pixels) + static_cast<std::ptrdiff_t>(y) * b.pitch,
                    static_cast<std::size_t>(a.w) * 4) != 0) {
      return false;
    }
  }
  return true;
}

}  // namespace qv::test
