// Every skin's numbered blocks as the build baked them: the number must read
// on its block, and neighbouring values must look apart, also to players who
// are green-blind (deuteranopia) or red-blind (protanopia).
//
// What is measured comes from the baked PNG; the recipe only says where the
// number sits and which of its pixels are fill:
// - the number's colour: the median of the pixels its fill covers fully (its
//   outline and shadow left out, so the fill alone must carry the contrast);
// - the block where the number sits: the opaque tile pixels inside the
//   number's box that neither the number, its outline nor its shadow touch.
//   The figure checked is the contrast that nine in ten of those pixels reach,
//   so the number reads on both ends of the tile's gradient and on its sheen,
//   while a lone sparkle or grain speck does not decide it;
// - a block's own colour, for telling neighbours apart: the median of all its
//   opaque tile pixels outside the number.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "assetgen/Baker.h"
#include "assetgen/ColorVision.h"
#include "assetgen/Painter.h"
#include "assetgen/SdlHandles.h"
#include "platform/resources/Resources.h"
#include "unit/assetgen/BakedPixels.h"

namespace qv::assetgen {
namespace {

namespace fs = std::filesystem;

constexpr int kNumberedValues[] = {2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096, 8192};
constexpr int kBonusValue = -1;
constexpr double kLeastNumberContrast = 4.5;
constexpr double kLeastNeighbourDeltaE = 12;
constexpr Vision kVisions[] = {Vision::Normal, Vision::Deuteranopia, Vision::Protanopia};
// Fewer ground pixels than this around a number would make its figure a guess.
constexpr std::size_t kLeastGroundPixels = 40;

struct BakedBlock {
  std::optional<Rgba> number;  // none on the bonus block, which shows no number
  double numberContrast = 0;   // reached by nine in ten of the tile pixels under the number
  Rgba ground;                 // the tile pixel at which that contrast is reached
  Rgba tile;
};

struct BakedSkin {
  std::string folder;
  std::map<int, BakedBlock> blocks;
};

// The coverage of the number alone, drawn as the baker draws it: its fill only,
// or its whole footprint with outline and shadow.
std::optional<Image> NumberCoverage(Painter& painter, const Picture& block, TextLayer number, bool footprint) {
  const Rgba opaque{1, 1, 1, 1};
  const Rgba none{1, 1, 1, 0};
  number.color = opaque;
  // The outline stays in place even when hidden: it shapes how large the number is set.
  if (number.outline) number.outline->color = footprint ? opaque : none;
  if (number.shadow) number.shadow->color = footprint ? opaque : none;
  Picture alone{block.recipe, block.output, block.width, block.height, {number}};
  return painter.Draw(alone);
}

const TextLayer* NumberLayer(const Picture& block, int value) {
  for (const Layer& layer : block.layers) {
    const auto* text = std::get_if<TextLayer>(&layer);
    if (text != nullptr && text->text == std::to_string(value)) return text;
  }
  return nullptr;
}

// Measures one baked block; a fault is reported and leaves nothing.
std::optional<BakedBlock> Measure(const Picture& block, int value, Painter& painter, const fs::path& baked) {
  const auto pixels = ReadPng(baked / block.output);
  if (!pixels) {
    ADD_FAILURE() << block.output << " is not baked or cannot be read";
    return std::nullopt;
  }
  if (pixels->width != block.width || pixels->height != block.height) {
    ADD_FAILURE() << block.output << " is " << pixels->width << "x" << pixels->height << ", its recipe says "
                  << block.width << "x" << block.height;
    return std::nullopt;
  }
  const TextLayer* number = NumberLayer(block, value);
  if (value != kBonusValue && number == nullptr) {
    ADD_FAILURE() << block.output << " has no number " << value;
    return std::nullopt;
  }
  std::optional<Image> fill, footprint;
  if (number != nullptr) {
    fill = NumberCoverage(painter, block, *number, false);
    footprint = NumberCoverage(painter, block, *number, true);
    if (!fill || !footprint) {
      ADD_FAILURE() << block.output << ": its number cannot be drawn again";
      return std::nullopt;
    }
  }

  std::vector<Rgba> numberPixels, groundPixels, tilePixels;
  for (int y = 0; y < pixels->height; ++y) {
    for (int x = 0; x < pixels->width; ++x) {
      const Rgba& c = (*pixels)(x, y);
      const std::size_t i = static_cast<std::size_t>(y * pixels->width + x);
      if (fill && fill->pixels[i].a >= 0.999f) numberPixels.push_back(c);
      if (c.a < 1.0f || (footprint && footprint->pixels[i].a > 0.5f / 255)) continue;
      tilePixels.push_back(c);
      const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
      if (number && cx >= number->box.left && cx < number->box.right && cy >= number->box.top && cy < number->box.bottom)
        groundPixels.push_back(c);
    }
  }
  if (tilePixels.empty()) {
    ADD_FAILURE() << block.output << " has no opaque tile";
    return std::nullopt;
  }
  BakedBlock measured;
  measured.tile = ChannelMedian(tilePixels);
  if (number == nullptr) return measured;
  if (numberPixels.empty() || groundPixels.size() < kLeastGroundPixels) {
    ADD_FAILURE() << block.output << ": " << numberPixels.size() << " number pixels and " << groundPixels.size()
                  << " tile pixels around it are too few to measure";
    return std::nullopt;
  }
  measured.number = ChannelMedian(numberPixels);
  std::sort(groundPixels.begin(), groundPixels.end(), [&](const Rgba& a, const Rgba& b) {
    return ContrastRatio(*measured.number, a) < ContrastRatio(*measured.number, b);
  });
  measured.ground = groundPixels[groundPixels.size() / 10];
  measured.numberContrast = ContrastRatio(*measured.number, measured.ground);
  return measured;
}

bool IsBlocksRecipe(const std::string& recipeFile) {
  std::ifstream in(recipeFile);
  const auto document = nlohmann::json::parse(in, nullptr, false);
  return document.is_object() && document.value("kind", "") == "blocks";
}

// Every folder that a blocks recipe bakes into, with its blocks measured.
std::vector<BakedSkin> MeasureBakedSkins() {
  Diagnostics diagnostics;
  const Recipes recipes = LoadRecipes(QUORVEX_ASSETS_DIR, diagnostics);
  if (diagnostics.HasErrors()) {
    for (const std::string& line : diagnostics.Lines()) ADD_FAILURE() << line;
    return {};
  }
  const fs::path baked = Resources::BesideExecutable();
  const TtfSession ttf;
  if (!ttf.Ok()) {
    ADD_FAILURE() << "cannot start SDL_ttf: " << TTF_GetError();
    return {};
  }
  Painter painter(baked, diagnostics);
  std::map<std::string, bool> blocksRecipes;
  std::map<std::string, BakedSkin> skins;
  for (const Picture& picture : recipes.pictures) {
    auto [known, fresh] = blocksRecipes.try_emplace(picture.recipe, false);
    if (fresh) known->second = IsBlocksRecipe(picture.recipe);
    if (!known->second) continue;
    const fs::path output(picture.output);
    const int value = std::stoi(output.stem().string());
    BakedSkin& skin = skins[output.parent_path().string()];
    skin.folder = output.parent_path().string();
    if (const auto measured = Measure(picture, value, painter, baked)) skin.blocks[value] = *measured;
  }
  for (const std::string& line : diagnostics.Lines()) ADD_FAILURE() << "drawing a number again: " << line;
  std::vector<BakedSkin> list;
  for (auto& [folder, skin] : skins) list.push_back(std::move(skin));
  return list;
}

TEST(BlockLegibility, EverySkinWithBlocksBakesTheWholeRowAndTheFreeSkinIsOne) {
  bool wooden = false;
  for (const BakedSkin& skin : MeasureBakedSkins()) {
    SCOPED_TRACE(skin.folder);
    wooden = wooden || skin.folder == "UI/Wooden";
    for (int value : kNumberedValues) EXPECT_TRUE(skin.blocks.count(value)) << "no measurable block " << value;
    EXPECT_TRUE(skin.blocks.count(kBonusValue)) << "no measurable bonus block";
  }
  EXPECT_TRUE(wooden) << "the Wooden blocks are not among the baked skins";
}

TEST(BlockLegibility, EveryNumberStandsOutFromTheBlockUnderIt) {
  for (const BakedSkin& skin : MeasureBakedSkins()) {
    for (const auto& [value, block] : skin.blocks) {
      if (!block.number) continue;
      SCOPED_TRACE(skin.folder + "/" + std::to_string(value));
      EXPECT_GE(block.numberContrast, kLeastNumberContrast)
          << "the number " << Hex(*block.number) << " on " << Hex(block.ground);
    }
  }
}

TEST(BlockLegibility, NeighbouringValuesLookApartInEveryVision) {
  for (const BakedSkin& skin : MeasureBakedSkins()) {
    for (Vision vision : kVisions) {
      for (std::size_t i = 0; i + 1 < std::size(kNumberedValues); ++i) {
        const auto lower = skin.blocks.find(kNumberedValues[i]);
        const auto higher = skin.blocks.find(kNumberedValues[i + 1]);
        if (lower == skin.blocks.end() || higher == skin.blocks.end()) continue;
        SCOPED_TRACE(skin.folder + ", " + std::string(VisionName(vision)) + ": " + std::to_string(lower->first) +
                     " and " + std::to_string(higher->first));
        const Lab first = ToLab(Simulate(ToLinear(lower->second.tile), vision));
        const Lab second = ToLab(Simulate(ToLinear(higher->second.tile), vision));
        EXPECT_GE(DeltaE76(first, second), kLeastNeighbourDeltaE)
            << Hex(lower->second.tile) << " and " << Hex(higher->second.tile);
      }
    }
  }
}

}  // namespace
}  // namespace qv::assetgen
