/*
 * Checks that one refresh brings the row of switches in line with the player data: one button of
 * each on/off pair is shown, and the ads flag decides where the sound pair stands. The settings
 * are written straight to the data, so nothing changes on screen until Refresh runs.
 */
#include <gtest/gtest.h>

#include <string>

#include "ui/FunctionBtns.h"
#include "unit/ui/PanelFixture.h"

namespace {

using qv::GameObject;
using qv::Vec2;

// A row of the four switches, all shown, the sound pair off its places.
class FunctionBtnsTest : public qv::test::PanelFixture {
 protected:
  FunctionBtnsTest() {
    GameObject& row = MakeChild(*canvas_, "Row");
    buttons_ = row.AddComponent<FunctionBtns>();
    buttons_->m_Audio = &MakeChild(row, "SoundOn", {40, 9});
    buttons_->m_NOAudio = &MakeChild(row, "SoundOff", {40, 9});
    buttons_->m_Shake = &MakeChild(row, "ShakeOn", {130, 0});
    buttons_->m_NOShake = &MakeChild(row, "ShakeOff", {130, 0});
  }

  FunctionBtns* buttons_ = nullptr;
};

TEST_F(FunctionBtnsTest, RefreshShowsTheSwitchOfEachSettingAndPlacesTheSoundPairForTheAds) {
  struct Case {
    bool audio;
    bool shake;
    bool ads;
    Vec2 sound;
  };
  // The rows pair sound on and off with ads on and off. Two rows without ads follow each other, so
  // the place must be set outright: moving the pair by -130 each time would put it at -260 in the
  // third row.
  const Case cases[] = {
      {true, true, true, {0, 0}},
      {false, true, false, {-130, 0}},
      {true, false, false, {-130, 0}},
      {false, false, true, {0, 0}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(std::string("sound ") + (row.audio ? "on" : "off") + ", vibration " + (row.shake ? "on" : "off") +
                 ", ads " + (row.ads ? "on" : "off"));
    data_->m_Audio = row.audio;
    data_->m_PhoneShake = row.shake;
    data_->m_AD = row.ads;
    for (GameObject* button : {buttons_->m_Audio.get(), buttons_->m_NOAudio.get(), buttons_->m_Shake.get(),
                               buttons_->m_NOShake.get()}) {
      // With all four shown, Refresh has to hide the wrong button of each pair, not just show the
      // right one.
      button->SetActive(true);
    }
    buttons_->Refresh();
    EXPECT_EQ(buttons_->m_Audio->activeSelf(), row.audio);
    EXPECT_EQ(buttons_->m_NOAudio->activeSelf(), !row.audio);
    EXPECT_EQ(buttons_->m_Shake->activeSelf(), row.shake);
    EXPECT_EQ(buttons_->m_NOShake->activeSelf(), !row.shake);
    EXPECT_EQ(buttons_->m_Audio->localPosition(), row.sound);
    EXPECT_EQ(buttons_->m_NOAudio->localPosition(), row.sound);
    EXPECT_EQ(buttons_->m_Shake->localPosition(), (Vec2{130, 0})) << "the vibration pair stays where it is";
  }
}

}  // namespace
