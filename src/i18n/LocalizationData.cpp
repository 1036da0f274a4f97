/*
 * Chooses which of a record's texts a language shows, and pairs the sheet's field names with the
 * members.
 */
#include "i18n/LocalizationData.h"

const std::string& LocalizationData::TextIn(LanguageEnum language) const {
  switch (language) {
    case LanguageEnum::ChineseSimplified: return Zh;
    // With ZhHant empty, Zh is returned even when it is empty too; En is not tried.
    case LanguageEnum::ChineseTraditional: return ZhHant.empty() ? Zh : ZhHant;
    case LanguageEnum::English: break;
  }
  return En;
}

const RecordFields<LocalizationData>& LocalizationData::Fields() {
  static const RecordFields<LocalizationData> fields = [] {
    RecordFields<LocalizationData> made;
    made.Field("Key", &LocalizationData::Key)
        .Field("En", &LocalizationData::En)
        .Field("Zh", &LocalizationData::Zh)
        .Field("ZhHant", &LocalizationData::ZhHant);
    return made;
  }();
  return fields;
}
