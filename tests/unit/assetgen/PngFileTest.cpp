// The baker's PNG writer: the smallest form a picture fits, and exactly its
// pixels back when the game reads it.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstring>
#include <functional>

#include "assetgen/PngFile.h"
#include "support/SamePixels.h"

namespace qv::assetgen {
namespace {

using Fill = std::function<void(int x, int y, std::uint8_t* rgba)>;

SurfacePtr Picture(int width, int height, const Fill& fill) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      fill(x, y, static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch + 4 * x);
    }
  }
  return surface;
}

// Read back as the game's resources read a picture: decoded, then as RGBA32.
SurfacePtr Decode(const std::vector<std::uint8_t>& png) {
  SDL_RWops* stream = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
  const SurfacePtr loaded(IMG_Load_RW(stream, 1));
  if (!loaded) return nullptr;
  return SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

using qv::test::SamePixels;

void Set(std::uint8_t* p, int r, int g, int b, int a) {
  p[0] = static_cast<std::uint8_t>(r);
  p[1] = static_cast<std::uint8_t>(g);
  p[2] = static_cast<std::uint8_t>(b);
  p[3] = static_cast<std::uint8_t>(a);
}

// A value from 0 to n - 1 that looks random over the pixels, so no form
// wins by rows repeating.
int Scatter(int x, int y, int n) {
  const auto h = static_cast<std::uint32_t>(x) * 2654435761u ^ static_cast<std::uint32_t>(y) * 2246822519u;
  return static_cast<int>((h ^ h >> 15) % static_cast<std::uint32_t>(n));
}

TEST(PngFile, WritesTheSmallestFormThePictureFitsAndReadsBackExactly) {
  // IHDR's colour type: 2 RGB, 3 palette, 6 RGBA.
  struct Case {
    const char* what;
    int width;
    Fill fill;
    int colorType;
    int bitDepth;
  } cases[] = {
      {"two colours", 37, [](int x, int y, std::uint8_t* p) { Set(p, Scatter(x, y, 2) * 255, 10, 20, 255); }, 3, 1},
      {"two colours and a hole", 20,
       [](int x, int y, std::uint8_t* p) { Set(p, 200, 100, Scatter(x, y, 2) * 50, x == 3 && y == 4 ? 0 : 255); },
       3, 2},
      {"sixteen soft edges", 33,
       [](int x, int y, std::uint8_t* p) { Set(p, 90, 60, 30, Scatter(x, y, 16) * 17); }, 3, 4},
      {"256 colours, some translucent", 64,
       [](int x, int y, std::uint8_t* p) {
         const int k = Scatter(x, y, 128);
         Set(p, k * 2, 255 - k, k * 37 % 256, x < 8 ? 128 : 255);
       },
       3, 8},
      // Every row alike: filtered rows are nearly free, and a palette of 200
      // entries would cost more than the pixels.
      {"200 greys, each row alike", 200, [](int x, int, std::uint8_t* p) { Set(p, x, x, x, 255); }, 2, 8},
      {"257 opaque colours", 257, [](int x, int y, std::uint8_t* p) { Set(p, x % 256, x / 256 + y, 3, 255); }, 2, 8},
      {"many colours, translucent", 300,
       [](int x, int y, std::uint8_t* p) { Set(p, x % 256, y * 3, x / 256 * 50, (x + y) % 255 + 1); }, 6, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SurfacePtr picture = Picture(c.width, 64, c.fill);
    const auto png = EncodePng(*picture);
    ASSERT_TRUE(png);
    ASSERT_GT(png->size(), 26u);
    EXPECT_EQ((*png)[24], c.bitDepth);
    EXPECT_EQ((*png)[25], c.colorType);
    const SurfacePtr back = Decode(*png);
    ASSERT_TRUE(back) << IMG_GetError();
    EXPECT_TRUE(SamePixels(*picture, *back));
    EXPECT_EQ(EncodePng(*picture), png) << "the same picture gives the same bytes";
  }
}

}  // namespace
}  // namespace qv::assetgen
