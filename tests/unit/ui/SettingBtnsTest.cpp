/*
 * Tests drive a settings group through its gear's toggle and through Refresh, then read which
 * switches are active, where they stand and at what scale. The fixture builds the group under the
 * canvas and hands its gear and switches to the component. A test writes the sound and vibration
 * flags into data_ before the call that should act on them. Where a fold or unfold is checked,
 * Seconds runs the animation first, so the values read are those it ends on.
 */
#include <gtest/gtest.h>

#include <string>

#include "ui/SettingBtns.h"
#include "unit/ui/PanelFixture.h"

namespace {

using qv::GameObject;
using qv::Vec2;

// A settings group with its gear at (-200, -500) and the four switches
// beside it as the scene lays them out, all shown.
class SettingBtnsTest : public qv::test::PanelFixture {
 protected:
  static constexpr Vec2 kGear{-200, -500};

  SettingBtnsTest() {
    GameObject& group = MakeChild(*canvas_, "Settings");
    settings_ = group.AddComponent<SettingBtns>();
    settings_->m_Setting = &MakeChild(group, "Gear", kGear);
    // Both switches of a pair start at the same place, away from the gear and from their slot, so
    // a switch that is never moved fails the position checks.
    settings_->m_Audio = &MakeChild(group, "SoundOn", {0, 300});
    settings_->m_NOAudio = &MakeChild(group, "SoundOff", {0, 300});
    settings_->m_Shake = &MakeChild(group, "ShakeOn", {0, 200});
    settings_->m_NOShake = &MakeChild(group, "ShakeOff", {0, 200});
  }

  // The switches unfolded or folded for the sound and vibration flags.
  GameObject& Sound(bool on) const { return on ? *settings_->m_Audio : *settings_->m_NOAudio; }
  // Passing the negated flag gives the other switch of the pair, the one expected to be hidden.
  GameObject& Shake(bool on) const { return on ? *settings_->m_Shake : *settings_->m_NOShake; }

  SettingBtns* settings_ = nullptr;
};

TEST_F(SettingBtnsTest, TheGearUnfoldsTheMatchingSwitchesIntoTheirSlotsAndFoldsThemBackOverIt) {
  // The four combinations share one group, so each round after the first starts with switches the
  // previous fold left active at scale zero.
  for (const bool audio : {true, false}) {
    for (const bool shake : {true, false}) {
      SCOPED_TRACE(std::string("sound ") + (audio ? "on" : "off") + ", vibration " + (shake ? "on" : "off"));
      data_->m_Audio = audio;
      data_->m_PhoneShake = shake;
      // Refresh(true) leaves the group folded whatever came before, so the toggle on the next line
      // unfolds it.
      settings_->Refresh(true);
      settings_->Setting();
      EXPECT_TRUE(settings_->OpenSetting());
      Seconds(0.5);
      EXPECT_TRUE(Shake(shake).activeSelf());
      EXPECT_TRUE(Sound(audio).activeSelf());
      // Slots are counted upwards from the gear in steps of 95: with the gear at y -500, vibration
      // ends at -405 and sound at -310.
      EXPECT_EQ(Shake(shake).localPosition(), (Vec2{kGear.x, kGear.y + 95})) << "vibration in slot 1";
      EXPECT_EQ(Sound(audio).localPosition(), (Vec2{kGear.x, kGear.y + 190})) << "sound in slot 2";
      EXPECT_EQ(Sound(audio).localScale(), (Vec2{1, 1}));
      EXPECT_FALSE(Shake(!shake).activeSelf()) << "the other switch of a pair stays hidden";
      EXPECT_FALSE(Sound(!audio).activeSelf());

      settings_->Setting();
      EXPECT_FALSE(settings_->OpenSetting());
      Seconds(0.5);
      // Folding shrinks a switch but does not deactivate it, so activeSelf alone cannot tell a
      // folded switch from an unfolded one.
      for (GameObject* folded : {&Shake(shake), &Sound(audio)}) {
        EXPECT_TRUE(folded->activeSelf()) << folded->name() << " stays active, at scale zero";
        EXPECT_EQ(folded->localScale(), (Vec2{0, 0})) << folded->name();
        EXPECT_EQ(folded->localPosition(), kGear) << folded->name();
      }
    }
  }
}

TEST_F(SettingBtnsTest, TheGearReportsTheMenuEvent) {
  settings_->Setting();
  EXPECT_TRUE(engine_.log.Contains("Button_2:Menu", qv::LogLevel::Info));
}

TEST_F(SettingBtnsTest, RefreshShowsTheCurrentSwitchesOnlyWhileUnfoldedAndOtherwiseFoldsTheGroupAway) {
  struct Case {
    const char* name;
    bool unfolded;
    bool init;
    bool staysUnfolded;
  };
  const Case cases[] = {
      {"an open panel's unfolded group", true, false, true},
      {"an opening panel's unfolded group", true, true, false},
      {"a folded group", false, false, false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // The two flags differ, so code that mixed up sound and vibration would show the wrong switch
    // of each pair.
    data_->m_Audio = false;
    data_->m_PhoneShake = true;
    // The state is written straight into the field, without Setting, so no unfolding animation
    // takes part and the row tests Refresh alone.
    settings_->m_OpenSetting = row.unfolded;
    // Every switch is made active first, so one found inactive below was hidden by this Refresh
    // and not by an earlier row.
    for (GameObject* button : {settings_->m_Audio.get(), settings_->m_NOAudio.get(), settings_->m_Shake.get(),
                               settings_->m_NOShake.get()}) {
      button->SetActive(true);
    }
    settings_->Refresh(row.init);
    EXPECT_EQ(settings_->OpenSetting(), row.staysUnfolded);
    EXPECT_EQ(Sound(false).activeSelf(), row.staysUnfolded);
    EXPECT_EQ(Shake(true).activeSelf(), row.staysUnfolded);
    EXPECT_FALSE(Sound(true).activeSelf());
    EXPECT_FALSE(Shake(false).activeSelf());
  }
}

TEST_F(SettingBtnsTest, ASwitchTurnedWhileUnfoldedGivesItsSlotToTheOtherOfItsPair) {
  data_->m_Audio = true;
  data_->m_PhoneShake = true;
  settings_->Refresh(true);
  settings_->Setting();
  Seconds(0.2);  // still unfolding
  data_->m_Audio = false;
  settings_->Refresh(false);
  // No time passes between Refresh and these checks, so the incoming switch must be placed in its
  // slot at full size at once, not animated there.
  EXPECT_FALSE(Sound(true).activeSelf());
  EXPECT_TRUE(Sound(false).activeSelf());
  EXPECT_EQ(Sound(false).localPosition(), (Vec2{kGear.x, kGear.y + 190})) << "in the sound slot";
  EXPECT_EQ(Sound(false).localScale(), (Vec2{1, 1}));
  Seconds(0.5);
  EXPECT_EQ(Sound(false).localPosition(), (Vec2{kGear.x, kGear.y + 190})) << "nothing moves it away again";
  EXPECT_EQ(Shake(true).localPosition(), (Vec2{kGear.x, kGear.y + 95}));

  // By now 0.7 seconds have passed and the group has settled, so this swap covers a resting group
  // where the first covered a moving one.
  data_->m_PhoneShake = false;
  settings_->Refresh(false);
  EXPECT_TRUE(Shake(false).activeSelf());
  EXPECT_FALSE(Shake(true).activeSelf());
  EXPECT_EQ(Shake(false).localPosition(), (Vec2{kGear.x, kGear.y + 95})) << "in the vibration slot";
  EXPECT_EQ(Shake(false).localScale(), (Vec2{1, 1}));

  // Folding must act on the switches now shown, not on the pair that was current when the group
  // unfolded.
  settings_->Setting();
  Seconds(0.5);
  EXPECT_EQ(Sound(false).localScale(), (Vec2{0, 0})) << "the switches now shown fold away";
  EXPECT_EQ(Shake(false).localPosition(), kGear);
}

TEST_F(SettingBtnsTest, WithoutAGearTheGroupStaysAsItIsAndTheFaultIsLogged) {
  // With a null gear the toggle must leave the open state at false, not flip it.
  settings_->m_Setting = nullptr;
  settings_->Setting();
  EXPECT_FALSE(settings_->OpenSetting());
  EXPECT_TRUE(engine_.log.Contains("SettingBtns.Setting m_Setting is null"));
}

}  // namespace
