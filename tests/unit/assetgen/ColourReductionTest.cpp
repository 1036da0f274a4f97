// Fewer colours: at most the number asked for, each pixel near its own
// colour, opaque and transparent pixels kept so, and a picture with few
// colours left as it is.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <set>

#include "assetgen/ColourReduction.h"
#include "assetgen/Recipes.h"
#include "assetgen/SdlHandles.h"

namespace qv::assetgen {
namespace {

using Pixel = std::array<std::uint8_t, 4>;

SurfacePtr Canvas(int w, int h) { return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)); }

Pixel& At(SDL_Surface& s, int x, int y) {
  return *reinterpret_cast<Pixel*>(static_cast<std::uint8_t*>(s.pixels) + y * s.pitch + x * 4);
}

std::set<Pixel> Colours(SDL_Surface& s) {
  std::set<Pixel> colours;
  for (int y = 0; y < s.h; ++y) {
    for (int x = 0; x < s.w; ++x) colours.insert(At(s, x, y));
  }
  return colours;
}

// A 256-step red ramp over the rows, a green ramp over the columns; the
// right quarter is see-through, the bottom rows fully transparent.
SurfacePtr Gradient() {
  SurfacePtr s = Canvas(64, 256);
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 64; ++x) {
      const auto alpha = static_cast<std::uint8_t>(y >= 240 ? 0 : x >= 48 ? 128 + x : 255);
      At(*s, x, y) = {static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(x * 4), 90, alpha};
    }
  }
  return s;
}

TEST(ColourReduction, KeepsAtMostTheColoursAskedForEachNearItsOwn) {
  for (int most : {4, 16, 256}) {
    SCOPED_TRACE(most);
    SurfacePtr original = Gradient();
    SurfacePtr reduced = Gradient();
    ReduceColours(*reduced, most);
    EXPECT_LE(Colours(*reduced).size(), static_cast<std::size_t>(most));
    int worst = 0;
    for (int y = 0; y < 256; ++y) {
      for (int x = 0; x < 64; ++x) {
        const Pixel& was = At(*original, x, y);
        const Pixel& now = At(*reduced, x, y);
        EXPECT_EQ(now[3] == 255, was[3] == 255) << x << "," << y << ": opaque pixels stay opaque, and only they";
        EXPECT_EQ(now[3] == 0, was[3] == 0) << x << "," << y;
        if (was[3] == 0) continue;
        for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(now[c] - was[c]));
      }
    }
    // 256 colours for the 4096 opaque ones of the ramps leave each channel a
    // few steps off.
    if (most == 256) {
      EXPECT_LE(worst, 12);
    }
  }
}

// A sky: a soft ramp over most of the picture, and a few pixels of many
// pale colours (stars and their anti-aliased edges). The ramp must keep small
// steps: wide bands of one colour there would show, while the stars' rare
// colours may be coarse.
TEST(ColourReduction, AWideGradientKeepsSmallStepsBesideManyRareColours) {
  SurfacePtr s = Canvas(100, 200);
  std::uint32_t seed = 12345;
  auto random = [&] { return static_cast<std::uint8_t>((seed = seed * 1103515245u + 12345u) >> 16); };
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 100; ++x) {
      const bool speck = (x * 31 + y * 17) % 23 == 0;
      const auto pale = [&] { return static_cast<std::uint8_t>(200 + random() % 56); };
      const Pixel sky{static_cast<std::uint8_t>(40 + y / 2), static_cast<std::uint8_t>(60 + y / 4), 120, 255};
      At(*s, x, y) = speck ? Pixel{pale(), pale(), random(), 255} : sky;
    }
  }
  SurfacePtr original = Canvas(100, 200);
  SDL_BlitSurface(s.get(), nullptr, original.get(), nullptr);
  ReduceColours(*s, 64);
  int worst = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 100; ++x) {
      if ((x * 31 + y * 17) % 23 == 0) continue;
      for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(At(*s, x, y)[c] - At(*original, x, y)[c]));
    }
  }
  // The ramp has 100 steps of red: most of the 64 colours go to it, a few steps apart.
  EXPECT_LE(worst, 4);
}

TEST(ColourReduction, APictureWithFewColoursIsLeftAsItIs) {
  SurfacePtr s = Canvas(8, 8);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) At(*s, x, y) = {static_cast<std::uint8_t>(x * 30), 10, 20, 255};
  }
  const std::set<Pixel> before = Colours(*s);
  ReduceColours(*s, 8);
  EXPECT_EQ(Colours(*s), before);
}

TEST(ColourReduction, RecipesAskForItPerPictureOrForEveryBlock) {
  Diagnostics diagnostics;
  Recipes recipes;
  LoadRecipeText(R"({"kind": "pictures", "folder": "UI/X", "pictures": [
      {"name": "a", "width": 8, "height": 8, "colours": 64, "layers": []},
      {"name": "b", "width": 8, "height": 8, "layers": []}]})",
                 "p.json", diagnostics, recipes);
  LoadRecipeText(R"({"kind": "blocks", "folder": "UI/X", "size": 32, "font": "F.ttf", "colours": 128,
      "blocks": [{"value": 2, "top": "#fff", "bottom": "#eee", "text": "#000"}]})",
                 "b.json", diagnostics, recipes);
  ASSERT_TRUE(diagnostics.Lines().empty());
  ASSERT_EQ(recipes.pictures.size(), 3u);
  EXPECT_EQ(recipes.pictures[0].colours, 64);
  EXPECT_EQ(recipes.pictures[1].colours, 0) << "every colour kept";
  EXPECT_EQ(recipes.pictures[2].colours, 128);

  // A file's "colours" holds for each picture that names none; 0 opts one out.
  Recipes defaults;
  LoadRecipeText(R"({"kind": "pictures", "folder": "UI/X", "colours": 64, "pictures": [
      {"name": "a", "width": 8, "height": 8, "layers": []},
      {"name": "b", "width": 8, "height": 8, "colours": 256, "layers": []},
      {"name": "c", "width": 8, "height": 8, "colours": 0, "layers": []}]})",
                 "p.json", diagnostics, defaults);
  ASSERT_TRUE(diagnostics.Lines().empty());
  ASSERT_EQ(defaults.pictures.size(), 3u);
  EXPECT_EQ(defaults.pictures[0].colours, 64);
  EXPECT_EQ(defaults.pictures[1].colours, 256);
  EXPECT_EQ(defaults.pictures[2].colours, 0);

  for (const char* bad : {"3", "-1", "257", "\"many\""}) {
    Diagnostics faults;
    Recipes none;
    LoadRecipeText(std::string(R"({"kind": "pictures", "folder": "UI/X", "pictures": [
        {"name": "a", "width": 8, "height": 8, "layers": [], "colours": )") + bad + "}]}",
                   "p.json", faults, none);
    ASSERT_EQ(faults.Lines().size(), 1u) << bad;
    EXPECT_NE(faults.Lines()[0].find("'pictures[0].colours'"), std::string::npos) << faults.Lines()[0];
  }
}

}  // namespace
}  // namespace qv::assetgen
