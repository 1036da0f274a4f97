#include "i18n/LocalizationLable.h"

#include "i18n/LabelFormat.h"
#include "i18n/Localization.h"
#include "platform/Engine.h"
#include "platform/device/Device.h"
#include "platform/scene/GameObject.h"

void LocalizationLable::OnEnable() {
  Unsubscribe();
  m_Subscription.id = Localization::Instance()->OnChangeLanguage.Add([this] { Refresh(); });
  Refresh();
}

void LocalizationLable::OnDisable() { Unsubscribe(); }

void LocalizationLable::OnDestroy() { Unsubscribe(); }

void LocalizationLable::Unsubscribe() {
  if (!m_Subscription.id) return;
  // The texts may already be gone with the scene's singletons.
  if (Localization::m_Instance) Localization::m_Instance->OnChangeLanguage.Remove(*m_Subscription.id);
  m_Subscription.id.reset();
}

void LocalizationLable::Refresh() {
  qv::Text* widget = gameObject().GetComponent<qv::Text>();
  if (!widget) return;
  widget->text = WithLineBreaks(Localization::Instance()->GetLable(key, value, sheetIndex));
  // The font rule asks for Simplified Chinese (the device's plain "Chinese" included), not Traditional.
  const bool chinese = engine().device().language() == qv::Device::Language::ChineseSimplified;
  if (isFontModefy && !chinese) {
    widget->style = EnFontStyle;
  } else if (chinese) {
    widget->style = ChFontStyle;
  }
}
