#pragma once

#include <string>

#include "board/TextTweener.h"
#include "data/GameLevelManger.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "skins/ConfigeManager.h"
#include "ui/GameOverPanel.h"
#include "ui/RedHit.h"
#include "ui/SettingBtns.h"
#include "unit/ui/PanelFixture.h"

namespace qv::test {

inline constexpr int kSkinPrice = 300;  // the one skin for sale
inline constexpr int kLevels = 3;       // the level table's length

// The game-over panel with every part it drives, a skin catalogue whose one
// skin for sale costs kSkinPrice, and a level table of kLevels levels. The
// panel has no animation items, so it opens and closes in one step.
class GameOverPanelFixture : public PanelFixture {
 protected:
  GameOverPanelFixture() {
    GameObject& managers = *scene_->Find("Managers");
    skins_ = managers.AddComponent<ConfigeManager>();
    skins_->m_ConfigList = {Skin(SkinType::Wooden, 0), Skin(SkinType::NEON, kSkinPrice)};
    skins_->Init();
    levels_ = managers.AddComponent<GameLevelManger>();
    for (int level = 1; level <= kLevels; ++level) levels_->m_levelData[level] = {};

    panel_ = MakePanel<GameOverPanel>("GameOver");
    GameObject& root = panel_->gameObject();
    panel_->audioBtn = &MakeChild(root, "Audio");
    panel_->noAudioBtn = &MakeChild(root, "NoAudio");
    panel_->m_Score = TextOn(root, "Score");
    panel_->m_ScoreImage = &MakeChild(root, "ScoreCaption");
    panel_->m_MaxScore = TextOn(root, "Best");
    panel_->m_MaxScoreImage = &MakeChild(root, "BestCaption");
    panel_->m_BestImage = &MakeChild(root, "BestBadge");
    panel_->m_WinImage = MakeChild(root, "Shot").AddComponent<Image>();
    panel_->m_Money = TextOn(root, "Money");
    panel_->m_GetMoney = TextOn(root, "GetMoney");
    panel_->m_Red = MakeChild(root, "Badge").AddComponent<RedHit>();
    panel_->m_Share = PulseOn(root, "Share");
    panel_->m_Restart = PulseOn(root, "Restart");
    panel_->m_NextLevel = PulseOn(root, "NextLevel");
    panel_->m_DoubleMoney = &MakeChild(root, "Double");
    panel_->m_LevelLock = &MakeChild(root, "LevelLock");
    panel_->m_SucceedImage = &MakeChild(root, "Succeed");
    panel_->m_FailImage = &MakeChild(root, "Fail");
    panel_->m_WatchMoneyBtn = &MakeChild(root, "Watch");
    GameObject& settings = MakeChild(root, "Settings");
    settings_ = settings.AddComponent<SettingBtns>();
    settings_->m_Setting = &MakeChild(settings, "Gear");
    settings_->m_Audio = &MakeChild(settings, "SoundOn");
    settings_->m_NOAudio = &MakeChild(settings, "SoundOff");
    settings_->m_Shake = &MakeChild(settings, "ShakeOn");
    settings_->m_NOShake = &MakeChild(settings, "ShakeOff");
    panel_->m_SettingBtns = settings_;
    panel_->Init();
  }


  // Opens the panel and lets its entrance end.
  void OpenPanel() {
    panel_->Open(nullptr, 0);
    Steps(1);
  }

  static bool Shown(const GameObject& object) { return object.activeSelf(); }
  template <class C>
  static bool Shown(const C& component) {
    return component.gameObject().activeSelf();
  }
  const std::string& MoneyText() const { return panel_->m_Money->text; }
  const std::string& EarnedText() const { return panel_->m_GetMoney->text; }

  ConfigeManager* skins_ = nullptr;
  GameLevelManger* levels_ = nullptr;
  GameOverPanel* panel_ = nullptr;
  SettingBtns* settings_ = nullptr;

 private:
  Text* TextOn(GameObject& parent, const std::string& name) { return MakeChild(parent, name).AddComponent<Text>(); }
  // A pulse of one step of 0.05 a frame between 1 and 1.2 on its own object.
  TextTweener* PulseOn(GameObject& parent, const std::string& name) {
    auto* pulse = MakeChild(parent, name).AddComponent<TextTweener>();
    pulse->m_MinValue = 1;
    pulse->m_MaxValue = 1.2f;
    pulse->m_ChangeValue = 0.05f;
    return pulse;
  }
};

}  // namespace qv::test
