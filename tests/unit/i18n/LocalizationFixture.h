#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "i18n/LocalizationLable.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/TestFiles.h"

namespace qv::test {

// A headless engine on a device of the language given ("zh-Hant", "fr-FR"),
// over a resources folder the test fills with text sheets, and labels on
// objects of its scene.
class LocalizationFixture {
 public:
  explicit LocalizationFixture(const std::string& language) : engine_(Options(folder_.path(), language)) {
    engine_.log.SetEcho(false);
    engine_.log.SetCapture(true);
    scene_ = std::make_unique<Scene>(engine_);
  }
  ~LocalizationFixture() { scene_.reset(); }

  // Writes Json/LocalizationData<index>.json.
  void WriteSheet(int index, const std::string& json) {
    const std::filesystem::path file = folder_.path() / "Json" / ("LocalizationData" + std::to_string(index) + ".json");
    std::filesystem::create_directories(file.parent_path());
    WriteBytes(file, json);
  }

  // An object with a text widget of the style and a label set up before it
  // becomes active, as a scene file sets it.
  LocalizationLable& MakeLabel(const std::string& key, const std::string& value = "", bool isFontModefy = false,
                               Text::Style style = Text::Style::Normal, int sheetIndex = 0) {
    GameObject& object = scene_->CreateObject("Label" + std::to_string(++labels_));
    object.SetActive(false);
    object.AddComponent<Text>()->style = style;
    auto* label = object.AddComponent<LocalizationLable>();
    label->key = key;
    label->value = value;
    label->isFontModefy = isFontModefy;
    label->sheetIndex = sheetIndex;
    object.SetActive(true);
    return *label;
  }
  static Text& TextOf(const LocalizationLable& label) { return *label.gameObject().GetComponent<Text>(); }

  int ErrorLines() const {
    int count = 0;
    for (const LogLine& line : engine_.log.Captured()) count += line.level == LogLevel::Error;
    return count;
  }

  Engine& engine() { return engine_; }

 private:
  static EngineOptions Options(const std::filesystem::path& resources, const std::string& language) {
    EngineOptions options = HeadlessOptions(resources);
    options.language = language;
    return options;
  }

  TempFolder folder_;
  Engine engine_;
  std::unique_ptr<Scene> scene_;
  int labels_ = 0;
};

}  // namespace qv::test
