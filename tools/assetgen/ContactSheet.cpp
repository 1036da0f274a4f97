/*
 * Collects the skin folders and draws them on one surface: each skin gets a row with two lines of
 * small blocks, up to four larger pictures and its folder name. Load brings a picture into the
 * sheet's pixel format, Place scales and blends it in, and Label writes over that. A picture that
 * does not load leaves its cell empty, and without a font the names are left out; a lack of skins
 * or a failure to create or save the sheet ends in false.
 */
#include "assetgen/ContactSheet.h"

#include <SDL_image.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assetgen/SdlHandles.h"

namespace qv::assetgen {
namespace {

namespace fs = std::filesystem;

// Seven go on a line, so 2 to 128 fill the first and 256 to 8192 with -1 the second; a longer list
// would start a third line, which would reach past kRow.
constexpr int kValues[] = {2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096, 8192, -1};
constexpr int kBlock = 80;      // a block's cell on the sheet
constexpr int kRow = 200;       // a skin's row
constexpr int kGap = 8;
constexpr int kLabel = 150;     // the least room for a skin's name
constexpr int kLabelMargin = 12;
const char* const kLarge[] = {"bg", "board_tray", "dialog", "store"};

SurfacePtr Load(const fs::path& file) {
  SurfacePtr loaded(IMG_Load(file.string().c_str()));
  if (!loaded) return nullptr;
  // The linear stretch in Place needs source and target in the same 32-bit format, so the picture
  // is brought to RGBA32 here.
  return SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

// Draws the picture scaled to fit the box, centred, over what is there.
void Place(SDL_Surface* sheet, SDL_Surface* picture, SDL_Rect box) {
  // The smaller ratio keeps the whole picture inside the box. A 160 by 80 picture in an 80 by 80
  // box gets scale 0.5, becomes 80 by 40 and sits 20 pixels down.
  const double scale = std::min(static_cast<double>(box.w) / picture->w, static_cast<double>(box.h) / picture->h);
  const int w = std::max(1, static_cast<int>(picture->w * scale));
  const int h = std::max(1, static_cast<int>(picture->h * scale));
  SurfacePtr sized(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  if (!sized || SDL_SoftStretchLinear(picture, nullptr, sized.get(), nullptr) != 0) return;
  SDL_SetSurfaceBlendMode(sized.get(), SDL_BLENDMODE_BLEND);
  SDL_Rect at{box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h};
  SDL_BlitSurface(sized.get(), nullptr, sheet, &at);
}

void Label(SDL_Surface* sheet, TTF_Font* font, const std::string& text, int x, int y) {
  if (font == nullptr) return;
  SurfacePtr ink(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{40, 40, 48, 255}));
  if (!ink) return;
  SDL_Rect at{x, y, ink->w, ink->h};
  SDL_BlitSurface(ink.get(), nullptr, sheet, &at);
}

// The column of names is as wide as the longest name needs, so no name runs
// under a skin's first block.
int LabelColumn(TTF_Font* font, const std::vector<fs::path>& skins) {
  int widest = 0;
  for (const fs::path& skin : skins) {
    int w = 0, h = 0;
    if (font == nullptr || TTF_SizeUTF8(font, skin.filename().string().c_str(), &w, &h) != 0) continue;
    widest = std::max(widest, w);
  }
  return std::max(kLabel, widest + 2 * kLabelMargin);
}

}  // namespace

bool WriteContactSheet(const fs::path& resources, const fs::path& file, Diagnostics& diagnostics) {
  std::vector<fs::path> skins;
  std::error_code error;
  // A folder that cannot be opened yields no entries, and the empty list is reported below.
  for (const fs::directory_entry& entry : fs::directory_iterator(resources / "UI", error)) {
    if (fs::exists(entry.path() / "2.png")) skins.push_back(entry.path());
  }
  // Directory order is unspecified, so sorting keeps the rows in the same order from run to run.
  std::sort(skins.begin(), skins.end());
  if (skins.empty()) {
    diagnostics.Error("contact sheet: no skin with blocks under " + (resources / "UI").string());
    return false;
  }
  // Declared before the font so that it outlives it: locals are destroyed in reverse order.
  TtfSession ttf;
  FontPtr font(ttf.Ok() ? TTF_OpenFont((resources / "Fonts/Comfortaa-Bold.ttf").string().c_str(), 22) : nullptr);
  const int label = LabelColumn(font.get(), skins);
  const int blocksWidth = 7 * (kBlock + kGap);
  // With the least label width this is 150 + 616 + 4 * 158 = 1398 pixels.
  const int width = label + blocksWidth + 4 * (kRow * 3 / 4 + kGap);
  SurfacePtr sheet(SDL_CreateRGBSurfaceWithFormat(0, width, static_cast<int>(skins.size()) * kRow, 32,
                                                  SDL_PIXELFORMAT_RGBA32));
  if (!sheet) {
    diagnostics.Error(std::string("contact sheet: ") + SDL_GetError());
    return false;
  }
  SDL_FillRect(sheet.get(), nullptr, SDL_MapRGBA(sheet->format, 236, 236, 240, 255));

  for (std::size_t row = 0; row < skins.size(); ++row) {
    const int top = static_cast<int>(row) * kRow;
    for (std::size_t i = 0; i < std::size(kValues); ++i) {
      const SurfacePtr block = Load(skins[row] / (std::to_string(kValues[i]) + ".png"));
      if (!block) continue;
      const int column = static_cast<int>(i % 7), line = static_cast<int>(i / 7);
      Place(sheet.get(), block.get(),
            {label + column * (kBlock + kGap), top + 16 + line * (kBlock + kGap), kBlock, kBlock});
    }
    for (std::size_t i = 0; i < std::size(kLarge); ++i) {
      const SurfacePtr picture = Load(skins[row] / (std::string(kLarge[i]) + ".png"));
      if (!picture) continue;
      const int boxWidth = kRow * 3 / 4;
      Place(sheet.get(), picture.get(),
            {label + blocksWidth + static_cast<int>(i) * (boxWidth + kGap), top + 6, boxWidth, kRow - 12});
    }
    // Last, so a name that did run into a picture would show over it.
    Label(sheet.get(), font.get(), skins[row].filename().string(), kLabelMargin, top + kRow / 2 - 14);
  }
  if (IMG_SavePNG(sheet.get(), file.string().c_str()) != 0) {
    diagnostics.Error("contact sheet: cannot write " + file.string() + ": " + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace qv::assetgen
