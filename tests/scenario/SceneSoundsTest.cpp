// The sounds the scene's own objects make: a click on any button of the
// panels, and the celebration of objects that sound as they appear.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "audio/ButtonSound.h"
#include "platform/ads/AdNetworkViews.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/sound/Audio.h"
#include "platform/ui/Button.h"
#include "support/GameDriver.h"
#include "ui/GameUIManager.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::vector<std::string> PlayedSince(const qv::Audio& audio, size_t before) {
  return {audio.clipsPlayed().begin() + static_cast<long>(before), audio.clipsPlayed().end()};
}

// A stored board, so the launch stops at the unfinished-game pop-up.
DriverOptions StoredGame(int audio) {
  DriverOptions options;
  options.storedData = [audio](qv::PreferenceStore& prefs) {
    prefs.SetInt("COURSE", 1);
    prefs.SetInt("AUDIO", audio);
    prefs.SetInt("BRICKCOUNT", 1);
    prefs.SetString("2", "8");
    prefs.SetInt("userID", 1);
  };
  return options;
}

TEST(SceneSoundsTest, EveryButtonOfTheSceneAndOfEveryTemplateClicks) {
  GameDriver driver;
  ASSERT_TRUE(driver.booted());
  // Templates the scene does not place (a store item) are made under a
  // hidden holder, where none of them runs.
  qv::GameObject& holder = driver.scene().CreateObject("Templates");
  holder.SetActive(false);
  for (const auto& file : std::filesystem::directory_iterator(qv::Resources::BesideExecutable() / "Prefabs")) {
    const std::string name = "Prefabs/" + file.path().stem().string();
    EXPECT_NE(driver.scene().Instantiate(name, &holder), nullptr) << name;
  }
  std::vector<qv::Button*> buttons;
  driver.scene().root().GetComponentsInChildren(buttons, true);
  ASSERT_FALSE(buttons.empty());
  // The ad network's buttons are the ad's, not the game's: they make no game sound.
  const qv::GameObject* ads = driver.Find(qv::AdNetworkViews::kObjectName);
  ASSERT_NE(ads, nullptr);
  for (const qv::Button* button : buttons) {
    if (button->gameObject().IsDescendantOf(*ads)) continue;
    EXPECT_NE(button->gameObject().GetComponent<ButtonSound>(), nullptr)
        << button->gameObject().Path() << " has no click sound";
  }
}

TEST(SceneSoundsTest, APressedButtonClicksOnlyWithTheSoundOn) {
  for (const int audio : {1, 0}) {
    SCOPED_TRACE(audio ? "sound on" : "sound off");
    GameDriver driver(StoredGame(audio));
    ASSERT_TRUE(driver.booted());
    driver.Settle();
    ASSERT_TRUE(GameUIManager::Instance()->m_Pop->UIState);
    const qv::Audio& sound = driver.engine().audio();
    const size_t before = sound.clipsPlayed().size();
    EXPECT_EQ(driver.Play("click Canvas/Panels/Pop/Dialog/Continue"), "");
    if (audio) {
      EXPECT_THAT(PlayedSince(sound, before), ElementsAre("Sounds/button"));
    } else {
      EXPECT_THAT(PlayedSince(sound, before), IsEmpty());
    }
  }
}

}  // namespace
