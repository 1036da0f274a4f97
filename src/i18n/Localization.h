#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/PlainSingletons.h"
#include "data/StoredKeys.h"
#include "i18n/LanguageEnum.h"

// The interface texts in the device's language: chosen once when first asked
// for, the text sheets (Json/LocalizationData<n>) read on demand, and lookups
// by key.
class Localization : public SingleInstance<Localization> {
 public:
  // Listeners called after the language was (re)set; a label adds its
  // refresh while it is active.
  class ChangeEvent {
   public:
    int Add(std::function<void()> listener);
    void Remove(int id);
    void Raise() const;

   private:
    std::map<int, std::function<void()>> m_Listeners;
    int m_NextId = 0;
  };

  ChangeEvent OnChangeLanguage;
  static constexpr std::string_view Key = StoredKeys::C_LOCALIZATION_KEY;
  std::map<int, std::map<std::string, std::string>> languageDic;  // sheet → key → text

  Localization();

  // Stores the language, reloads every loaded sheet in it and tells the labels.
  void ResetLanguage(LanguageEnum systemLanguage);
  // The stored language (Simplified Chinese when none is).
  LanguageEnum CurrentLanguage() const;
  // Reads sheet sheetIndex anew in the language; a missing sheet is empty.
  void SetLanguage(LanguageEnum systemLanguage, int sheetIndex);
  void CheckLanguageSheet(int sheetIndex);
  // The key's text with {0} filled by obj; the key itself when the sheet lacks
  // it; the text as it stands when its braces are no valid format.
  std::string GetLable(const std::string& key, const std::string& obj, int sheetIndex);

 private:
  LanguageEnum m_Language = LanguageEnum::English;  // when no scene holds a store
};
