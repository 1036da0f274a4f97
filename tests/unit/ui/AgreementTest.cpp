/*
 * Drives the age gate as a player would, through its digit pad, delete, accept and privacy link,
 * and checks the entry text, the stored preferences, the advertising mode and the board. The
 * fixture wires one gate, and tests with several rows reuse it, so a row first empties the entry
 * or notes a count to compare with. Time moves only when a test calls Steps or Seconds, which is
 * why the button's look is checked a frame after a key and a reopening waits for the closing move.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/ADScript.h"
#include "platform/device/Device.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/Agreement.h"
#include "ui/GameUIManager.h"
#include "unit/ui/PanelFixture.h"

namespace {

// The age gate with its entry, accept button and caption, held by the router.
class AgreementTest : public qv::test::PanelFixture {
 protected:
  // The order matters: the parts are wired while the object is inactive, activation then lets the
  // gate start with its fields set, and Init comes last, once the move is in place.
  AgreementTest() {
    qv::GameObject &object = scene_->CreateObject("Agree", canvas_);
    // Its fields are set before it first comes up, as the scene file does.
    object.SetActive(false);
    age_ = MakeChild(object, "Age").AddComponent<qv::Text>();
    // A text that is not empty, so that the creation test can tell a cleared entry from one nobody
    // touched.
    age_->text = "set in the scene";
    accept_ = MakeChild(object, "Accept").AddComponent<qv::Button>();
    caption_ = MakeChild(accept_->gameObject(), "Caption").AddComponent<qv::Text>();
    gate_ = object.AddComponent<Agreement>();
    gate_->Age_text = age_;

    gate_->AcceptBtn = accept_;
    gate_->accepttext = caption_;
    gate_->m_PrivacyURL = "https://quorvex.example/privacy";
    scene_->CreateObject("UI").AddComponent<GameUIManager>()->m_Agree = gate_;
    object.SetActive(true);
    // The move lasts 0.2 s; the tests wait 0.5 s after opening or closing so that it has ended.
    AddMove(*gate_, 0.2f);
    gate_->Init();
  }

  void Type(const std::vector<std::string> &keys) {
    for (const std::string &key : keys) gate_->Addnum(key);
  }

  Agreement *gate_ = nullptr;
  qv::Text *age_ = nullptr;
  qv::Button *accept_ = nullptr;
  qv::Text *caption_ = nullptr;
};

TEST_F(AgreementTest, CreationClearsTheEntryTheSceneGives) { EXPECT_EQ(age_->text, ""); }

// What the pad makes of the keys pressed.
struct PadCase {
  const char *name;
  std::vector<std::string> keys;
  std::string entry;
};

// Keys are judged whole: "12" is refused rather than split into two digits, and a refused key
// leaves the entry as it was. From a, 12, an empty key, - and 9 just the 9 remains.
const PadCase kPadCases[] = {
    {"two digits", {"1", "3"}, "13"},
    {"three digits at most", {"1", "2", "3", "4", "5"}, "123"},
    {"a leading zero is kept as typed", {"0", "7"}, "07"},
    {"what is not one digit is refused", {"a", "12", "", "-", "9"}, "9"},
};

TEST_F(AgreementTest, ThePadTypesOneDigitAKeyUpToThreeDigits) {
  for (const PadCase &row : kPadCases) {
    SCOPED_TRACE(row.name);
    gate_->Deletenum();
    Type(row.keys);
    EXPECT_EQ(age_->text, row.entry);
  }
  EXPECT_TRUE(engine_.log.Contains("Agreement.Addnum not a digit: a"));
}

TEST_F(AgreementTest, DeleteEmptiesTheWholeEntry) {
  Type({"4", "2"});
  gate_->Deletenum();
  EXPECT_EQ(age_->text, "");
}

TEST_F(AgreementTest, TheAcceptButtonWorksOnlyOnceSomethingIsTyped) {
  gate_->Open(nullptr, 0);
  // The button and its caption are looked at a frame after each change to the entry, here and
  // below.
  Steps(1);
  EXPECT_FALSE(accept_->interactable);
  EXPECT_FLOAT_EQ(caption_->color.a, 0.5f);
  // Disabled, the caption loses half its alpha and keeps its colour and outline.
  EXPECT_FLOAT_EQ(caption_->color.r, 1);
  EXPECT_EQ(caption_->outlineColor, (qv::Color{0, 0, 0, 1}));
  gate_->Addnum("8");
  Steps(1);
  EXPECT_TRUE(accept_->interactable);
  EXPECT_FLOAT_EQ(caption_->color.a, 1);
  gate_->Deletenum();
  Steps(1);
  EXPECT_FALSE(accept_->interactable);
}

// The age accepted, as stored, and the advertising's mode for it.
struct AcceptCase {
  std::vector<std::string> keys;
  int age;
  bool childDirected;
};

// The limit lies between 13, still a child, and 14. The entry is read as a decimal number, so "07"
// is stored as 7, and 1, 2, 0, 5 gives 120 because the entry stops at three digits.
const AcceptCase kAcceptCases[] = {
    {{"1", "3"}, 13, true}, {{"1", "4"}, 14, false}, {{"0", "7"}, 7, true}, {{"1"}, 1, true},
    {{"1", "2", "0", "5"}, 120, false},  // the pad ignores a fourth digit
};

TEST_F(AgreementTest, AcceptingStoresTheGateAsPassedWithTheAgeAndProtectsAChild) {
  for (const AcceptCase &row : kAcceptCases) {
    SCOPED_TRACE(row.age);
    // Starting from false, a true afterwards must come from this row's acceptance and not from the
    // row before.
    ADScript::Instance()->SetChildDirected(false);
    gate_->Open(nullptr, 0);
    Seconds(0.5);
    gate_->Deletenum();
    Type(row.keys);
    gate_->AcceptAge();
    qv::PreferenceStore &prefs = data_->Prefs();
    EXPECT_EQ(prefs.GetInt("userID", 0), 1);
    // The default of -1 cannot be typed on the pad, so a missing age cannot pass for a stored one.
    EXPECT_EQ(prefs.GetInt("userage", -1), row.age);
    EXPECT_EQ(ADScript::Instance()->ChildDirected(), row.childDirected);
    EXPECT_FALSE(gate_->UIState);
    EXPECT_TRUE(board_->enabled()) << "the board runs again once the gate has gone";
    // Lets the gate finish leaving before the next row opens it again.
    Seconds(0.5);
  }
}

TEST_F(AgreementTest, AcceptingWithNothingTypedStoresNothingAndKeepsTheGateOpen) {
  gate_->Open(nullptr, 0);
  Seconds(0.5);
  EXPECT_FALSE(board_->enabled()) << "the board stands still behind the gate";
  gate_->AcceptAge();
  // HasKey tells a key that was never written from one stored with a default value.
  EXPECT_FALSE(data_->Prefs().HasKey("userID"));
  EXPECT_FALSE(data_->Prefs().HasKey("userage"));
  EXPECT_TRUE(gate_->UIState);
  EXPECT_TRUE(engine_.log.Contains("Agreement.AcceptAge no age typed"));
}

TEST_F(AgreementTest, ThePrivacyPolicyOpensOnlyAsAWebPage) {
  const struct {
    const char *url;
    bool opened;
  } cases[] = {
      {"https://quorvex.example/privacy", true},
      {"file:///etc/passwd", false},
      {"https://x.example/a; rm -rf ~", true},  // one address, never a command
      {"", false},
  };
  for (const auto &row : cases) {
    SCOPED_TRACE(row.url);
    // The device's list grows over the rows, so a row is measured against the count before its own
    // call.
    const size_t before = engine_.device().openedUrls().size();
    gate_->m_PrivacyURL = row.url;
    gate_->OpenURL();
    // Stops the test on a wrong count, so that back() below reads the address this row opened and
    // never an empty list.
    ASSERT_EQ(engine_.device().openedUrls().size(), before + (row.opened ? 1 : 0));
    if (row.opened) {
      EXPECT_EQ(engine_.device().openedUrls().back(), row.url);
    }
  }
}

}  // namespace
