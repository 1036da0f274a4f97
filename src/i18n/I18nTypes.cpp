/*
 * Registers LocalizationLable with the type registry and binds six of its members to field names
 * spelled like the members, chaining the calls on Register's result.
 */
#include "i18n/I18nTypes.h"

#include "i18n/LocalizationLable.h"
#include "platform/scene/TypeRegistry.h"

void RegisterI18nTypes(qv::TypeRegistry& types) {
  types.Register<LocalizationLable>("LocalizationLable")
      .Field("key", &LocalizationLable::key)
      .Field("value", &LocalizationLable::value)
      .Field("sheetIndex", &LocalizationLable::sheetIndex)
      .Field("isFontModefy", &LocalizationLable::isFontModefy)
      .Field("ChFontStyle", &LocalizationLable::ChFontStyle)
      .Field("EnFontStyle", &LocalizationLable::EnFontStyle);
}
