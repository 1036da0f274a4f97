#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "assetgen/SdlHandles.h"
#include "data/ReadJson.h"
#include "i18n/LabelFormat.h"
#include "i18n/LocalizationData.h"
#include "platform/log/Log.h"
#include "platform/render/FontSet.h"
#include "platform/render/Utf8.h"
#include "platform/resources/Resources.h"
#include "support/TestFiles.h"

// The text sheets the game ships (resources/Json/LocalizationData<n>.json, baked
// into the build's resources) against the labels of the scene and templates.

namespace {

namespace fs = std::filesystem;

// What one label in a file asks for; the file is kept so that a failure can say where the label
// stands.
struct LabelUse {
  std::string file;
  std::string key;
  int sheetIndex = 0;
};

// Goes through the whole tree, so a label is found at whatever depth its object is nested.
void CollectLabels(const nlohmann::json& value, const std::string& file, std::vector<LabelUse>& out) {
  if (value.is_object()) {
    // The default stands in only when "type" is absent; a "type" that is not text makes the JSON
    // library throw.
    if (value.value("type", "") == "LocalizationLable") {
      // A label without a key is still listed, with an empty key, so that the lookup test reports
      // it instead of passing it over.
      out.push_back({file, value.value("key", ""), value.value("sheetIndex", 0)});
    }
    for (const auto& [name, child] : value.items()) CollectLabels(child, file, out);
  } else if (value.is_array()) {
    for (const auto& child : value) CollectLabels(child, file, out);
  }
}

// Every scene and template file of the build's resources, by its path there.
std::map<std::string, nlohmann::json> ShippedSceneFiles() {
  std::map<std::string, nlohmann::json> files;
  const fs::path root = qv::Resources::BesideExecutable();
  for (const char* folder : {"Scenes", "Prefabs"}) {
    // Throws if the folder does not exist, so a build without its scenes or templates fails the
    // test instead of giving an empty list.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
      if (entry.path().extension() != ".json") continue;
      // Parsing throws on malformed JSON, so a broken file is not skipped silently.
      files.emplace(fs::relative(entry.path(), root).string(), nlohmann::json::parse(qv::test::ReadBytes(entry.path())));
    }
  }
  return files;
}

std::vector<LabelUse> ShippedLabels() {
  std::vector<LabelUse> labels;
  // The map returned here lives until the loop ends, and CollectLabels copies what it keeps, so
  // nothing refers to it afterwards.
  for (const auto& [file, doc] : ShippedSceneFiles()) CollectLabels(doc, file, labels);
  return labels;
}

// The texts a scene or template sets on its text widgets directly.
void CollectWidgetTexts(const nlohmann::json& value, const std::string& file, std::vector<std::pair<std::string, std::string>>& out) {
  if (value.is_object()) {
    // Takes "text" from an object of whatever type. At worst this checks more strings for glyphs
    // than are drawn.
    if (const auto text = value.find("text"); text != value.end() && text->is_string()) out.emplace_back(file, *text);
    for (const auto& [name, child] : value.items()) CollectWidgetTexts(child, file, out);
  } else if (value.is_array()) {
    for (const auto& child : value) CollectWidgetTexts(child, file, out);
  }
}

// Every shipped sheet by index, read as the game reads it.
std::map<int, LocalizationDataJson> ShippedSheets() {
  std::map<int, LocalizationDataJson> sheets;
  const fs::path folder = qv::Resources::BesideExecutable() / "Json";
  // Sheets are numbered from 0 without gaps: counting stops at the first number that has no file.
  for (int index = 0; fs::exists(folder / ("LocalizationData" + std::to_string(index) + ".json")); ++index) {
    const std::string text = qv::test::ReadBytes(folder / ("LocalizationData" + std::to_string(index) + ".json"));
    TableRead<LocalizationDataJson> read = ReadJson::Parse<LocalizationDataJson>(text);
    // Reports the first error but lets the remaining sheets be read.
    EXPECT_TRUE(read.errors.empty()) << "sheet " << index << ": " << (read.errors.empty() ? "" : read.errors[0]);
    // A sheet that gives no table is left out, so labels that name it fail later with "no such
    // sheet".
    if (read.table) sheets.emplace(index, std::move(*read.table));
  }
  return sheets;
}

// Leaves the brace open so that {0}, {0,3} and {0:N0} all count.
bool HasArgument(const std::string& text) { return text.find("{0") != std::string::npos; }

// The set of keys is made anew for each sheet, so two sheets may share a key but one sheet may not
// repeat it. ZhHant is required here even though a label without it would fall back to Zh.
TEST(ShippedSheetsTest, EveryRecordHasItsThreeTextsOnceAndValidFormats) {
  const std::map<int, LocalizationDataJson> sheets = ShippedSheets();
  ASSERT_FALSE(sheets.empty());
  for (const auto& [index, sheet] : sheets) {
    std::set<std::string> keys;
    for (const LocalizationData& record : sheet.Data) {
      SCOPED_TRACE("sheet " + std::to_string(index) + " key " + record.Key);
      EXPECT_FALSE(record.Key.empty());
      // A second record of a key would never be shown.
      EXPECT_TRUE(keys.insert(record.Key).second) << "the key stands twice";
      for (const std::string* text : {&record.En, &record.Zh, &record.ZhHant}) {
        EXPECT_FALSE(text->empty());
        // The value does not matter. FillLabelFormat gives nothing when the braces cannot be
        // filled, and a label would then show them as written.
        EXPECT_TRUE(FillLabelFormat(*text, "7").has_value()) << "braces that show as written: " << *text;
        // English is the reference: if it has the argument, both Chinese texts need it, and if it
        // has none, neither may have one.
        EXPECT_EQ(HasArgument(*text), HasArgument(record.En)) << "the argument is not in every language: " << *text;
      }
    }
  }
}

TEST(ShippedSheetsTest, EveryLabelOfTheSceneAndTemplatesHasItsKeyInItsSheet) {
  const std::map<int, LocalizationDataJson> sheets = ShippedSheets();
  const std::vector<LabelUse> labels = ShippedLabels();
  ASSERT_FALSE(labels.empty());
  for (const LabelUse& label : labels) {
    SCOPED_TRACE(label.file + ": key \"" + label.key + "\" of sheet " + std::to_string(label.sheetIndex));
    const auto sheet = sheets.find(label.sheetIndex);
    // Stops the test, because the iterator is dereferenced just below.
    ASSERT_NE(sheet, sheets.end()) << "no such sheet";
    bool found = false;
    for (const LocalizationData& record : sheet->second.Data) {
      if (record.Key != label.key) continue;
      found = true;
      // A label must have its text in each of the three languages, not just a record with its key.
      EXPECT_FALSE(record.En.empty() || record.Zh.empty() || record.ZhHant.empty());
    }
    EXPECT_TRUE(found) << "the sheet has no such key";
  }
}

// The player meets the level mode on the home button, in the unlock offer and
// in the price prompt: in each language it must go by one name, so that the
// offer plainly sells what the button opens. Each row gives the name, the keys
// that must say it, and the other wordings that must stand nowhere (for
// Chinese also the other script's characters of the name).
struct ModeNameCase {
  const char* language;
  std::string LocalizationData::*text;
  std::string name;
  std::vector<std::string> keysNamingIt;
  std::vector<std::string> otherNames;
};

std::string Lowered(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

TEST(ShippedSheetsTest, TheLevelModeGoesByOneNameInEachLanguage) {
  const std::vector<ModeNameCase> cases = {
      {"English", &LocalizationData::En, "level mode", {"message.title", "message.unlock", "prompt.levels_price"},
       {"levels mode", "level-mode", "stage mode", "challenge mode", "adventure", "campaign"}},
      {"Simplified Chinese", &LocalizationData::Zh, "关卡模式",
       {"home.levels", "message.title", "message.unlock", "prompt.levels_price"}, {"闯关", "闖關", "關卡", "关卡挑战"}},
      {"Traditional Chinese", &LocalizationData::ZhHant, "關卡模式",
       {"home.levels", "message.title", "message.unlock", "prompt.levels_price"}, {"闖關", "闯关", "关卡", "關卡挑戰"}},
  };
  const std::map<int, LocalizationDataJson> sheets = ShippedSheets();
  ASSERT_FALSE(sheets.empty());
  for (const ModeNameCase& row : cases) {
    SCOPED_TRACE(row.language);
    std::set<std::string> named;
    for (const auto& [index, sheet] : sheets) {
      for (const LocalizationData& record : sheet.Data) {
        const std::string text = Lowered(record.*row.text);
        SCOPED_TRACE("sheet " + std::to_string(index) + " key " + record.Key + ": " + record.*row.text);
        if (text.find(Lowered(row.name)) != std::string::npos) named.insert(record.Key);
        for (const std::string& other : row.otherNames) {
          EXPECT_EQ(text.find(Lowered(other)), std::string::npos) << "names the mode as " << other;
        }
      }
    }
    for (const std::string& key : row.keysNamingIt) EXPECT_TRUE(named.count(key)) << key << " does not say " << row.name;
  }
}

// The fonts are cut down to the characters of the game's texts when they are
// baked: a text that gained a character the bake missed would draw a box.
TEST(ShippedSheetsTest, EveryCharacterOfEveryTextHasAGlyphInTheFaceThatDrawsIt) {
  std::vector<std::pair<std::string, std::string>> texts;  // where, text
  for (const auto& [index, sheet] : ShippedSheets()) {
    for (const LocalizationData& record : sheet.Data) {
      for (const std::string* text : {&record.En, &record.Zh, &record.ZhHant}) {
        texts.emplace_back("sheet " + std::to_string(index) + " key " + record.Key, *text);
      }
    }
  }
  for (const auto& [file, doc] : ShippedSceneFiles()) CollectWidgetTexts(doc, file, texts);
  ASSERT_FALSE(texts.empty());

  // Declared before the font set, so it is destroyed after it and the font library is still up
  // while the fonts go.
  const qv::assetgen::TtfSession ttf;
  ASSERT_TRUE(ttf.Ok()) << TTF_GetError();
  qv::Log log;
  log.SetEcho(false);
  qv::Resources resources(log, qv::Resources::BesideExecutable());
  qv::FontSet fonts(log, resources);
  constexpr int kSize = 32;
  for (const auto& [where, text] : texts) {
    SCOPED_TRACE(where + ": " + text);
    const std::u32string points = qv::DecodeUtf8(text);
    // Both weights are tried because the style of a label can change with the language.
    for (const bool bold : {false, true}) {
      // The face is chosen from the characters of the whole text, so one character can change the
      // face for all of them.
      const qv::FontSet::Face face = fonts.FaceFor(points, bold, kSize);
      TTF_Font* font = fonts.Get(face, kSize);
      ASSERT_NE(font, nullptr) << "the face that draws it cannot be opened";
      std::string missing;
      for (const char32_t point : points) {
        // Control characters such as the line break are below 0x20 and need no glyph. The missing
        // ones are gathered so that one failure names them all.
        if (point >= 0x20 && !TTF_GlyphIsProvided32(font, point)) missing += qv::EncodeUtf8(std::u32string(1, point));
      }
      EXPECT_EQ(missing, "") << (bold ? "bold" : "regular") << ": no glyph for these characters";
    }
  }
}

}  // namespace
