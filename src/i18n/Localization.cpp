/*
 * Keeps the interface texts by sheet and key, and the chosen language in the preference store. A
 * lookup loads its sheet on first use, in the stored language, then fills the text's placeholder.
 * A language change stores the choice, rereads the loaded sheets and only then calls the
 * listeners, so they find the new texts. Without a current scene there is no store, and m_Language
 * stands in.
 */
#include "i18n/Localization.h"

#include <memory>

#include "core/DebugManager.h"
#include "data/ReadJson.h"
#include "i18n/LabelFormat.h"
#include "i18n/LocalizationData.h"
#include "platform/Engine.h"
#include "platform/device/Device.h"
#include "platform/storage/PreferenceStore.h"

namespace {

qv::Engine* CurrentEngine() {
  qv::Scene* scene = qv::Scene::Current();
  return scene ? &scene->engine() : nullptr;
}

// A device language without texts of its own falls to English.
LanguageEnum FromDevice(qv::Device::Language language) {
  switch (language) {
    case qv::Device::Language::ChineseSimplified: return LanguageEnum::ChineseSimplified;
    case qv::Device::Language::ChineseTraditional: return LanguageEnum::ChineseTraditional;
    case qv::Device::Language::English:
    case qv::Device::Language::Other: break;
  }
  return LanguageEnum::English;
}

}  // namespace

// Ids count up from 0 and are not reused, so an old id cannot remove a later listener.
int Localization::ChangeEvent::Add(std::function<void()> listener) {
  m_Listeners.emplace(m_NextId, std::move(listener));
  return m_NextId++;
}

void Localization::ChangeEvent::Remove(int id) { m_Listeners.erase(id); }

void Localization::ChangeEvent::Raise() const {
  // A listener may add or remove listeners: walk a copy.
  const auto listeners = m_Listeners;
  // Going by the copy, a listener removed during the raise is still called this once, and one
  // added waits for the next.
  for (const auto& [id, listener] : listeners) {
    if (listener) listener();
  }
}

Localization::Localization() {
  const qv::Engine* engine = CurrentEngine();
  // No sheet is loaded yet, so this only stores the language and raises an event nobody listens
  // to.
  ResetLanguage(engine ? FromDevice(engine->device().language()) : LanguageEnum::English);
}

void Localization::ResetLanguage(LanguageEnum systemLanguage) {
  m_Language = systemLanguage;
  if (qv::Engine* engine = CurrentEngine()) {
    engine->prefs().SetInt(Key, static_cast<int32_t>(systemLanguage));
    engine->prefs().Save();
  }
  // SetLanguage refills entries that already exist and inserts none, so the map's keys stay put
  // during the walk.
  for (auto& [sheetIndex, texts] : languageDic) SetLanguage(systemLanguage, sheetIndex);
  OnChangeLanguage.Raise();
}

LanguageEnum Localization::CurrentLanguage() const {
  const qv::Engine* engine = CurrentEngine();
  if (!engine) return m_Language;
  return static_cast<LanguageEnum>(engine->prefs().GetInt(Key, static_cast<int32_t>(LanguageEnum::ChineseSimplified)));
}

void Localization::SetLanguage(LanguageEnum systemLanguage, int sheetIndex) {
  std::map<std::string, std::string>& texts = languageDic[sheetIndex];
  texts.clear();
  const std::string name = "LocalizationData" + std::to_string(sheetIndex);
  std::string problem;
  const std::unique_ptr<LocalizationDataJson> sheet = ReadJson::GetT<LocalizationDataJson>(name, &problem);
  // On failure the emptied entry stays in languageDic, so CheckLanguageSheet takes the sheet as
  // loaded and the error is not logged at each lookup.
  if (!sheet) {
    DebugManager::Instance()->LogError("Localization.SetLanguage: the sheet Json/" + name + " " + problem +
                                       "; its labels show their keys");
    return;
  }
  // When a key occurs twice, try_emplace keeps the first record.
  for (const LocalizationData& record : sheet->Data) texts.try_emplace(record.Key, record.TextIn(systemLanguage));
}

void Localization::CheckLanguageSheet(int sheetIndex) {
  if (!languageDic.contains(sheetIndex)) SetLanguage(CurrentLanguage(), sheetIndex);
}

std::string Localization::GetLable(const std::string& key, const std::string& obj, int sheetIndex) {
  CheckLanguageSheet(sheetIndex);
  const std::map<std::string, std::string>& texts = languageDic[sheetIndex];
  const auto found = texts.find(key);
  if (found == texts.end()) return key;
  // A malformed format such as "{1}" yields the sheet's text unfilled, not the key.
  return FillLabelFormat(found->second, obj).value_or(found->second);
}
