/*
 * Runs the age gate: the pad builds the entry in Age_text, AcceptAge parses, checks and stores it,
 * and OnFrame derives the button's state from it. The widget's text is the entry itself, so the
 * methods that change it need not update the button. Opening disables the board and closing
 * enables it again, so an Open has to be followed by a Close.
 */
#include "ui/Agreement.h"

#include <charconv>
#include <utility>

#include "ads/ADScript.h"
#include "board/GamePlayManager.h"
#include "core/DebugManager.h"
#include "data/GameDataManager.h"
#include "data/StoredKeys.h"
#include "platform/Engine.h"
#include "platform/device/Device.h"
#include "platform/storage/PreferenceStore.h"

namespace {

constexpr qv::Color kCaptionColor{1, 1, 1, 1};
constexpr float kCaptionAlphaEmpty = 0.5f;
constexpr qv::Color kCaptionOutline{0, 0, 0, 1};

// The length test comes first, so key[0] is read only for a one-character key and "10" is refused.
bool IsDigit(const std::string &key) { return key.size() == 1 && key[0] >= '0' && key[0] <= '9'; }

}  // namespace

void Agreement::OnCreate() {
  // Text left in from the scene would count as typed and enable the accept button.
  if (qv::Text *age = Age_text.get()) age->text.clear();
}

std::string Agreement::Entry() const { return Age_text ? Age_text->text : std::string(); }

void Agreement::Open(Action callBack, float delay) {
  GameShow::Open(std::move(callBack), delay);
  GamePlayManager::Instance()->SetEnabled(false);
}

void Agreement::Close(Action callBack, float delay) {
  GameShow::Close(std::move(callBack), delay);
  GamePlayManager::Instance()->SetEnabled(true);
}

void Agreement::Addnum(const std::string &num) {
  if (!IsDigit(num)) {
    DebugManager::Instance()->LogError("Agreement.Addnum not a digit: " + num);
    return;
  }
  qv::Text *age = Age_text.get();
  // With "12" typed, "0" gives "120"; a fourth digit is dropped without an error line.
  if (age && age->text.size() < kMaxAgeDigits) age->text += num;
}

void Agreement::Deletenum() {
  if (qv::Text *age = Age_text.get()) age->text.clear();
}

void Agreement::AcceptAge() {
  const std::string entry = Entry();
  int age = 0;
  const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), age);
  // from_chars stops at the first character it cannot use, so the end check refuses "12a" instead
  // of taking 12. Leading zeros pass: "007" is 7.
  if (entry.empty() || error != std::errc() || end != entry.data() + entry.size()) {
    DebugManager::Instance()->LogError("Agreement.AcceptAge no age typed: " + entry);
    return;
  }
  if (age < kYoungestAge || age > kOldestAge) {
    // Nobody is that old (or 0): the gate asks again rather than store a
    // guess that decides whether the advertising treats a child as one.
    DebugManager::Instance()->LogError("Agreement.AcceptAge age " + entry + " is not " + std::to_string(kYoungestAge) +
                                       " to " + std::to_string(kOldestAge) + "; the age is asked again");
    Deletenum();
    return;
  }
  qv::PreferenceStore &prefs = GameDataManager::Instance()->Prefs();
  prefs.SetInt(StoredKeys::C_USERID, 1);
  prefs.SetInt(StoredKeys::C_USERAGE, age);
  prefs.Save();
  // An age above kChildAge leaves the setting as it is rather than switching it off.
  if (age <= ADScript::kChildAge) ADScript::Instance()->SetChildDirected(true);
  Close(nullptr, 0);
}

void Agreement::OpenURL() {
  if (m_PrivacyURL.empty()) {
    DebugManager::Instance()->LogError("Agreement.OpenURL no privacy policy page is set");
    return;
  }
  engine().device().OpenURL(m_PrivacyURL);
}

void Agreement::OnFrame() {
  const bool typed = !Entry().empty();
  if (qv::Button *accept = AcceptBtn.get()) accept->interactable = typed;
  if (qv::Text *caption = accepttext.get()) {
    caption->color = kCaptionColor;
    caption->color.a = typed ? 1 : kCaptionAlphaEmpty;
    caption->outlineColor = kCaptionOutline;
  }
}
