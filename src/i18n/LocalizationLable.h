#pragma once

#include <optional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

// Shows the text of key (sheet sheetIndex) in the device's language on its
// object's text widget, with value at {0}, and again whenever the language is
// reset.
class LocalizationLable : public qv::Component {
 public:
  std::string key;
  std::string value;
  int sheetIndex = 0;
  bool isFontModefy = false;  // apply EnFontStyle outside Chinese
  qv::Text::Style ChFontStyle = qv::Text::Style::Bold;
  qv::Text::Style EnFontStyle = qv::Text::Style::Normal;

  void Refresh();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Unsubscribe();

  // The refresh's place among the listeners; a copied label starts with none.
  struct Subscription {
    std::optional<int> id;
    Subscription() = default;
    Subscription(const Subscription&) {}
    Subscription& operator=(const Subscription&) = delete;
  };
  Subscription m_Subscription;
};
