// Every text of the scene and of the templates, in every language it can
// show, is drawn at least 12 px tall on the smallest screen played, 360 x 640,
// where the 720 x 1280 design canvas is drawn at half its size. The height is
// the ink of the drawn glyphs, as the renderer rasterises them; Chinese glyphs
// are shorter than their font size, so Chinese labels need a larger size.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/render/FontSet.h"
#include "platform/render/TextRaster.h"
#include "platform/render/Utf8.h"
#include "platform/resources/Resources.h"
#include "render/RenderFixture.h"

namespace qv::test {
namespace {

constexpr int kMinimumPixels = 12;
constexpr float kScaleAt360 = 0.5f;

using nlohmann::json;

json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  return json::parse(in);
}

// The texts of every key of the first text sheet, in each language.
std::map<std::string, std::vector<std::string>> SheetTexts(const std::filesystem::path& resources) {
  std::map<std::string, std::vector<std::string>> texts;
  const json document = ReadJson(resources / "Json/LocalizationData0.json");
  for (const json& record : document.at("Data")) {
    if (!record.is_object()) continue;
    std::vector<std::string>& shown = texts[record.value("Key", "")];
    for (const char* language : {"En", "Zh", "ZhHant"}) {
      if (record.contains(language) && record[language].is_string()) shown.push_back(record[language].get<std::string>());
    }
  }
  return texts;
}

struct Label {
  std::string where;  // file: object path
  int fontSize = 32;
  bool bold = false;
  std::vector<std::string> texts;
};

void CollectLabels(const json& object, const std::string& file, const std::string& path,
                   const std::map<std::string, std::vector<std::string>>& sheet, std::vector<Label>& out) {
  if (!object.is_object()) return;
  const std::string here = path.empty() ? object.value("name", "") : path + "/" + object.value("name", "");
  const json components = object.value("components", json::array());
  const json* text = nullptr;
  const json* localised = nullptr;
  for (const json& component : components) {
    if (!component.is_object()) continue;
    if (component.value("type", "") == "Text") text = &component;
    if (component.value("type", "") == "LocalizationLable") localised = &component;
  }
  if (text) {
    Label label{file + ": " + here, text->value("fontSize", 32), text->value("style", "") == "Bold", {}};
    label.texts.push_back(text->value("text", ""));
    if (localised) {
      const auto found = sheet.find(localised->value("key", ""));
      if (found != sheet.end()) {
        for (std::string shown : found->second) {
          if (const auto at = shown.find("{0}"); at != std::string::npos) shown.replace(at, 3, localised->value("value", ""));
          label.texts.push_back(shown);
        }
      }
    }
    out.push_back(label);
  }
  for (const json& child : object.value("children", json::array())) CollectLabels(child, file, here, sheet, out);
}

// The height in pixels of the ink of the text's glyphs.
int InkHeight(const SDL_Surface& fill) {
  int top = -1;
  int bottom = -1;
  for (int y = 0; y < fill.h; ++y) {
    const auto* row = static_cast<const Uint8*>(fill.pixels) + y * fill.pitch;
    for (int x = 0; x < fill.w; ++x) {
      Uint8 r = 0, g = 0, b = 0, a = 0;
      SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], fill.format, &r, &g, &b, &a);
      if (a > 96) {
        if (top < 0) top = y;
        bottom = y;
        break;
      }
    }
  }
  return top < 0 ? 0 : bottom - top + 1;
}

using TextSizeWalkTest = RenderFixture;

TEST_F(TextSizeWalkTest, EveryTextOfTheSceneAndTheTemplatesIsAtLeastTwelvePixelsTallAt360x640) {
  const std::filesystem::path resources = Resources::BesideExecutable();
  const auto sheet = SheetTexts(resources);
  std::vector<Label> labels;
  std::vector<std::filesystem::path> files{resources / "Scenes/Main.json"};
  for (const auto& entry : std::filesystem::directory_iterator(resources / "Prefabs")) files.push_back(entry.path());
  for (const std::filesystem::path& file : files) {
    const json document = ReadJson(file);
    const std::string name = file.parent_path().filename().string() + "/" + file.filename().string();
    if (document.contains("object")) CollectLabels(document["object"], name, "", sheet, labels);
    for (const json& object : document.value("objects", json::array())) CollectLabels(object, name, "", sheet, labels);
  }
  ASSERT_GT(labels.size(), 50u) << "the walk found the game's labels";

  FontSet fonts(engine().log, engine().resources());
  int measured = 0;
  for (const Label& label : labels) {
    const int pixels = std::max(1, static_cast<int>(std::lround(static_cast<float>(label.fontSize) * kScaleAt360)));
    for (const std::string& text : label.texts) {
      // A lone sign ("/", "?", "") is a picture of its own, measured by no
      // letter; a number reads by its digits.
      const std::u32string points = DecodeUtf8(text);
      if (points.size() < 2 && (points.empty() || !std::isalnum(static_cast<int>(points[0] & 0x7F)) || points[0] > 0x7F)) {
        continue;
      }
      TextLayout layout;
      layout.text = points;
      TTF_Font* font = fonts.Get(fonts.FaceFor(points, label.bold, pixels), pixels);
      ASSERT_NE(font, nullptr);
      const TextBitmap bitmap = RasteriseText(*font, nullptr, 0, layout);
      ASSERT_TRUE(bitmap.fill);
      ++measured;
      EXPECT_GE(InkHeight(*bitmap.fill), kMinimumPixels)
          << label.where << " \"" << text << "\" at font size " << label.fontSize;
    }
  }
  EXPECT_GT(measured, 100);
}

}  // namespace
}  // namespace qv::test
