// An object that sounds as it appears: every activation, read against the
// sound switch of that moment; a sound component with nothing to listen to.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "audio/AudioManager.h"
#include "audio/ButtonSound.h"
#include "audio/OnEnableSound.h"
#include "data/GameDataManager.h"
#include "platform/sound/Audio.h"
#include "support/EngineFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class OnEnableSoundTest : public qv::test::EngineFixture {
 protected:
  OnEnableSoundTest() {
    qv::GameObject& managers = scene_->CreateObject("Managers");
    data_ = managers.AddComponent<GameDataManager>();
    managers.AddComponent<AudioManager>()->m_Caidai = "Sounds/confetti";
  }
  ~OnEnableSoundTest() override { scene_.reset(); }

  GameDataManager* data_ = nullptr;
};

TEST_F(OnEnableSoundTest, EachActivationSoundsWhileTheSwitchIsOn) {
  qv::GameObject& badge = scene_->CreateObject("Badge");
  badge.SetActive(false);
  badge.AddComponent<OnEnableSound>();
  EXPECT_THAT(engine_.audio().clipsPlayed(), IsEmpty()) << "an inactive object is silent";

  badge.SetActive(true);
  badge.SetActive(false);
  data_->m_Audio = false;
  badge.SetActive(true);  // heard with the switch of this moment: off
  badge.SetActive(false);
  data_->m_Audio = true;
  badge.SetActive(true);
  EXPECT_THAT(engine_.audio().clipsPlayed(), ElementsAre("Sounds/confetti", "Sounds/confetti"));
}

TEST_F(OnEnableSoundTest, AClickSoundWithoutAButtonSaysSo) {
  qv::GameObject& plain = scene_->CreateObject("Plain");
  plain.AddComponent<ButtonSound>();
  Step();
  EXPECT_TRUE(engine_.log.Contains("ButtonSound has no button on Plain"));
}

}  // namespace
