// The review sheet: a row a baked skin (a folder with a block 2), its blocks
// in value order, and a clear error when there is nothing to show.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <string>

#include "assetgen/ContactSheet.h"
#include "assetgen/SdlHandles.h"
#include "support/TestFiles.h"

namespace qv::assetgen {
namespace {

namespace fs = std::filesystem;

void WriteSquare(const fs::path& file, SDL_Color colour) {
  fs::create_directories(file.parent_path());
  SurfacePtr square(SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_RGBA32));
  SDL_FillRect(square.get(), nullptr, SDL_MapRGBA(square->format, colour.r, colour.g, colour.b, 255));
  ASSERT_EQ(IMG_SavePNG(square.get(), file.string().c_str()), 0);
}

SDL_Color PixelAt(SDL_Surface* surface, int x, int y) {
  const auto* p = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

TEST(ContactSheet, ARowASkinWithItsBlocksInValueOrder) {
  test::TempFolder resources;
  const fs::path ui = resources.path() / "UI";
  WriteSquare(ui / "Alpha/2.png", {220, 30, 30, 255});
  WriteSquare(ui / "Alpha/4.png", {30, 200, 30, 255});
  WriteSquare(ui / "Beta/2.png", {30, 30, 220, 255});
  WriteSquare(ui / "NoBlocks/bg.png", {0, 0, 0, 255});  // no block 2: not a skin
  const fs::path file = resources.path() / "sheet.png";

  Diagnostics diagnostics;
  ASSERT_TRUE(WriteContactSheet(resources.path(), file, diagnostics));
  EXPECT_TRUE(diagnostics.Lines().empty());
  const SurfacePtr loaded(IMG_Load(file.string().c_str()));
  ASSERT_TRUE(loaded);
  const SurfacePtr sheet(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  const int rowHeight = sheet->h / 2;
  ASSERT_EQ(sheet->h, 2 * rowHeight) << "two skins, two rows";

  // The first cell of each row holds its 2, the second Alpha's 4; the names
  // sort, so Alpha comes first.
  struct Cell {
    int column, row;
    SDL_Color colour;
  };
  const Cell cells[] = {{0, 0, {220, 30, 30, 255}}, {1, 0, {30, 200, 30, 255}}, {0, 1, {30, 30, 220, 255}}};
  for (const Cell& cell : cells) {
    const SDL_Color got = PixelAt(sheet.get(), 150 + 40 + cell.column * 88, cell.row * rowHeight + 16 + 40);
    EXPECT_EQ(got.r, cell.colour.r) << cell.column << "," << cell.row;
    EXPECT_EQ(got.g, cell.colour.g) << cell.column << "," << cell.row;
    EXPECT_EQ(got.b, cell.colour.b) << cell.column << "," << cell.row;
  }
}

TEST(ContactSheet, ALongNameEndsBeforeTheFirstBlock) {
  test::TempFolder resources;
  fs::create_directories(resources.path() / "Fonts");
  fs::copy_file("/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
                resources.path() / "Fonts/Comfortaa-Bold.ttf");
  const SDL_Color blue{30, 30, 220, 255};
  WriteSquare(resources.path() / "UI/UnderWaterWorld/2.png", blue);
  const fs::path file = resources.path() / "sheet.png";
  Diagnostics diagnostics;
  ASSERT_TRUE(WriteContactSheet(resources.path(), file, diagnostics));
  const SurfacePtr loaded(IMG_Load(file.string().c_str()));
  ASSERT_TRUE(loaded);
  const SurfacePtr sheet(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));

  auto isBlue = [&](int x, int y) {
    const SDL_Color c = PixelAt(sheet.get(), x, y);
    return c.r == blue.r && c.g == blue.g && c.b == blue.b;
  };
  int left = 0;
  while (left < sheet->w && !isBlue(left, 56)) ++left;
  ASSERT_LT(left, sheet->w) << "the block is on the sheet";
  // The name ends, with room to spare, before the first block begins: no
  // ink in the columns just left of it (a name running under the block
  // would be cut off there), and the name itself is written further left.
  auto inkIn = [&](int from, int to) {
    int ink = 0;
    for (int y = 0; y < sheet->h; ++y) {
      for (int x = from; x < to; ++x) {
        const SDL_Color c = PixelAt(sheet.get(), x, y);
        ink += c.r < 160 && c.b < 160 ? 1 : 0;  // grey text, not the blue block's soft edge
      }
    }
    return ink;
  };
  EXPECT_EQ(inkIn(left - 8, left), 0);
  EXPECT_GT(inkIn(0, left - 8), 200);
}

TEST(ContactSheet, NoBakedSkinIsAnError) {
  test::TempFolder resources;
  Diagnostics diagnostics;
  EXPECT_FALSE(WriteContactSheet(resources.path(), resources.path() / "sheet.png", diagnostics));
  ASSERT_EQ(diagnostics.Lines().size(), 1u);
  EXPECT_NE(diagnostics.Lines()[0].find("no skin with blocks"), std::string::npos);
  EXPECT_FALSE(fs::exists(resources.path() / "sheet.png"));
}

}  // namespace
}  // namespace qv::assetgen
