// Every skin's interface pictures as the build baked them, each the skin's own
// or, where it draws none, Wooden's (every skin falls back to Wooden): a
// picture a skin draws itself keeps the proportions of Wooden's, which the
// layouts are sized for, and every icon reads on the buttons it sits on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "assetgen/ColorVision.h"
#include "platform/resources/Resources.h"
#include "skins/SkinType.h"
#include "unit/assetgen/BakedPixels.h"

namespace qv::assetgen {
namespace {

namespace fs = std::filesystem;

// The least contrast of an icon's fill on its button. Below the 3:1 asked of
// lone shapes, since every icon also has a dark shadow or outline for its edge;
// an icon drawn in nearly the button's own shade falls far below it.
constexpr double kLeastIconContrast = 2;

struct IconOnButton {
  const char* icon;
  const char* button;
};

// Where the scene and its templates put each icon.
constexpr IconOnButton kIconsOnButtons[] = {
    {"icon_gear", "round_button"},    {"icon_home", "round_button"},       {"icon_home", "button_wood"},
    {"icon_levels", "round_button"},  {"icon_levels", "button_wood"},      {"icon_restart", "button_wood"},
    {"icon_share", "round_button"},   {"icon_sound_on", "round_button"},   {"icon_sound_off", "round_button"},
    {"icon_store", "round_button"},   {"icon_vibrate_on", "round_button"}, {"icon_vibrate_off", "round_button"},
};

fs::path UiFolder() { return Resources::BesideExecutable() / "UI"; }

std::vector<std::string> Skins() {
  std::vector<std::string> skins;
  for (int number = 1; const auto skin = SkinTypeFromNumber(number); ++number) {
    skins.emplace_back(SkinTypeName(*skin));
  }
  return skins;
}

// The picture the game shows for `name` in `skin`: the skin's own, else Wooden's.
fs::path Shown(const std::string& skin, const std::string& name) {
  const fs::path own = UiFolder() / skin / (name + ".png");
  return fs::exists(own) ? own : UiFolder() / "Wooden" / (name + ".png");
}

// A picture's opaque pixels: its solid part, without soft edges and shadows.
std::vector<Rgba> SolidPixels(const fs::path& file) {
  std::vector<Rgba> opaque;
  if (const auto pixels = ReadPng(file)) {
    for (const Rgba& c : pixels->at) {
      if (c.a >= 0.999f) opaque.push_back(c);
    }
  }
  return opaque;
}

TEST(SkinInterfacePictures, APictureASkinDrawsItselfKeepsTheProportionsOfWoodens) {
  ASSERT_TRUE(fs::is_directory(UiFolder() / "Wooden"));
  for (const std::string& skin : Skins()) {
    if (skin == "Wooden" || !fs::is_directory(UiFolder() / skin)) continue;
    for (const auto& entry : fs::directory_iterator(UiFolder() / skin)) {
      const fs::path wooden = UiFolder() / "Wooden" / entry.path().filename();
      if (entry.path().extension() != ".png" || !fs::exists(wooden)) continue;
      // A store picture never takes Wooden's place: each stands in its own store
      // item, fitted there without stretching.
      if (entry.path().stem() == "store") continue;
      SCOPED_TRACE(skin + "/" + entry.path().filename().string());
      const auto own = ReadPng(entry.path());
      const auto fallback = ReadPng(wooden);
      ASSERT_TRUE(own && fallback) << "cannot be read";
      EXPECT_EQ(own->width * fallback->height, own->height * fallback->width)
          << own->width << "x" << own->height << " where Wooden's is " << fallback->width << "x" << fallback->height;
    }
  }
}

// The pictures panels are drawn on: the store's items and the coin page's
// cells, the short dialogs, the tall ones.
constexpr const char* kPanelPictures[] = {"panel", "dialog", "dialog_tall"};

TEST(SkinInterfacePictures, EverySkinDrawsItsPanelsInItsOwnColours) {
  for (const std::string& skin : Skins()) {
    for (const char* name : kPanelPictures) {
      SCOPED_TRACE(skin + "/" + name);
      const fs::path own = UiFolder() / skin / (std::string(name) + ".png");
      ASSERT_TRUE(fs::exists(own)) << "the skin would show Wooden's brown";
      if (skin == "Wooden") continue;
      const std::vector<Rgba> mine = SolidPixels(own);
      const std::vector<Rgba> wooden = SolidPixels(UiFolder() / "Wooden" / (std::string(name) + ".png"));
      ASSERT_FALSE(mine.empty() || wooden.empty());
      EXPECT_NE(Hex(ChannelMedian(mine)), Hex(ChannelMedian(wooden))) << "drawn in Wooden's colours";
    }
  }
}

TEST(SkinInterfacePictures, EveryIconStandsOutFromTheButtonsItSitsOn) {
  for (const std::string& skin : Skins()) {
    for (const IconOnButton& pair : kIconsOnButtons) {
      const fs::path icon = Shown(skin, pair.icon);
      const fs::path button = Shown(skin, pair.button);
      SCOPED_TRACE(icon.parent_path().filename().string() + "/" + pair.icon + " on " +
                   button.parent_path().filename().string() + "/" + pair.button + " in " + skin);
      const std::vector<Rgba> ink = SolidPixels(icon);
      const std::vector<Rgba> face = SolidPixels(button);
      ASSERT_FALSE(ink.empty() || face.empty()) << "missing, unreadable or with no solid part";
      // The button's face is its median colour. The icon reads when a third of
      // it stands out from that: its holes take the button's colour, and in the
      // crossed-out phone the screen and the stroke across it are most of it.
      const Rgba ground = ChannelMedian(face);
      const auto standingOut = std::count_if(ink.begin(), ink.end(), [&](const Rgba& c) {
        return ContrastRatio(c, ground) >= kLeastIconContrast;
      });
      EXPECT_GE(3 * standingOut, static_cast<long>(ink.size()))
          << standingOut << " of " << ink.size() << " pixels reach " << kLeastIconContrast << ":1 on " << Hex(ground);
    }
  }
}

}  // namespace
}  // namespace qv::assetgen
