#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/GameShow.h"

// The age gate of the first launch: the player types an age on a digit pad
// and accepts; the privacy policy page opens from it. While it is open the
// board stands still.
class Agreement : public GameShow {
 public:
  // An age has at most this many digits; the pad ignores more.
  static constexpr size_t kMaxAgeDigits = 3;
  // The ages the gate takes; another is typed again.
  static constexpr int kYoungestAge = 1;
  static constexpr int kOldestAge = 120;

  qv::Ref<qv::Text> Age_text;  // the typed age
  qv::Ref<qv::Button> AcceptBtn;
  qv::Ref<qv::Text> accepttext;  // the accept caption
  std::string m_PrivacyURL;      // the privacy policy page, set in the scene

  void Open(Action callBack, float delay) override;
  void Close(Action callBack, float delay) override;
  // A key of the pad: one digit, "0" to "9".
  void Addnum(const std::string &num);
  // Clears the whole entry.
  void Deletenum();
  // Stores that the gate was passed and the age, then closes; an age out of
  // range is an error line and a cleared entry, and the gate stays open.
  void AcceptAge();
  void OpenURL();

 protected:
  // Clears the entry. The panel's recorded position stays at its parent's
  // origin: this replaces the base's step.
  void OnCreate() override;
  // The accept button and its caption follow the entry.
  void OnFrame() override;

 private:
  // The typed age; empty without a text widget.
  std::string Entry() const;
};
