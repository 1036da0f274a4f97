#pragma once

#include <string>

#include "data/ReadJson.h"
#include "data/RecordFields.h"
#include "i18n/LanguageEnum.h"

// One record of a text sheet (Json/LocalizationData<n>): a key and its text in
// each language. A text may hold "\n" (backslash, n) for a line break and {0}
// for a label's argument.
class LocalizationData {
 public:
  std::string Key;
  std::string En;
  std::string Zh;      // Simplified Chinese; Traditional too when ZhHant is empty
  std::string ZhHant;  // Traditional Chinese, when the sheet gives one

  // The text shown in language; English for a value outside the enumeration.
  const std::string& TextIn(LanguageEnum language) const;

  static const RecordFields<LocalizationData>& Fields();
};

class LocalizationDataJson : public DataJsonBase<LocalizationData> {};
