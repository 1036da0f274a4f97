#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/ReadJson.h"
#include "i18n/LabelFormat.h"
#include "i18n/LocalizationData.h"
#include "platform/resources/Resources.h"
#include "support/TestFiles.h"

// The text sheets the game ships (resources/Json/LocalizationData<n>.json, baked
// into the build's resources) against the labels of the scene and templates.

namespace {

namespace fs = std::filesystem;

struct LabelUse {
  std::string file;
  std::string key;
  int sheetIndex = 0;
};

void CollectLabels(const nlohmann::json& value, const std::string& file, std::vector<LabelUse>& out) {
  if (value.is_object()) {
    if (value.value("type", "") == "LocalizationLable") {
      out.push_back({file, value.value("key", ""), value.value("sheetIndex", 0)});
    }
    for (const auto& [name, child] : value.items()) CollectLabels(child, file, out);
  } else if (value.is_array()) {
    for (const auto& child : value) CollectLabels(child, file, out);
  }
}

std::vector<LabelUse> ShippedLabels() {
  std::vector<LabelUse> labels;
  const fs::path root = qv::Resources::BesideExecutable();
  for (const char* folder : {"Scenes", "Prefabs"}) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
      if (entry.path().extension() != ".json") continue;
      const std::string file = fs::relative(entry.path(), root).string();
      CollectLabels(nlohmann::json::parse(qv::test::ReadBytes(entry.path())), file, labels);
    }
  }
  return labels;
}

// Every shipped sheet by index, read as the game reads it.
std::map<int, LocalizationDataJson> ShippedSheets() {
  std::map<int, LocalizationDataJson> sheets;
  const fs::path folder = qv::Resources::BesideExecutable() / "Json";
  for (int index = 0; fs::exists(folder / ("LocalizationData" + std::to_string(index) + ".json")); ++index) {
    const std::string text = qv::test::ReadBytes(folder / ("LocalizationData" + std::to_string(index) + ".json"));
    TableRead<LocalizationDataJson> read = ReadJson::Parse<LocalizationDataJson>(text);
    EXPECT_TRUE(read.errors.empty()) << "sheet " << index << ": " << (read.errors.empty() ? "" : read.errors[0]);
    if (read.table) sheets.emplace(index, std::move(*read.table));
  }
  return sheets;
}

bool HasArgument(const std::string& text) { return text.find("{0") != std::string::npos; }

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
        EXPECT_TRUE(FillLabelFormat(*text, "7").has_value()) << "braces that show as written: " << *text;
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
    ASSERT_NE(sheet, sheets.end()) << "no such sheet";
    bool found = false;
    for (const LocalizationData& record : sheet->second.Data) {
      if (record.Key != label.key) continue;
      found = true;
      EXPECT_FALSE(record.En.empty() || record.Zh.empty() || record.ZhHant.empty());
    }
    EXPECT_TRUE(found) << "the sheet has no such key";
  }
}

}  // namespace
