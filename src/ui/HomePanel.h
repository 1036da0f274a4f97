#pragma once

#include "board/TextTweener.h"
#include "platform/math/Vec2.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "ui/CoinCountUp.h"
#include "ui/GameShow.h"
#include "ui/RedHit.h"
#include "ui/SettingBtns.h"

// The title screen between games: coins and best score, the classic, hard
// and level-mode buttons (the level mode behind its lock until bought), the
// store button with its badge, the video for coins and the settings group.
// Its buttons are bound in the scene to the game flow and the router. After a
// video paid coins the coin display counts up to the new balance; a tap
// anywhere shows it at once.
class HomePanel : public GameShow {
 public:
  qv::Ref<qv::GameObject> m_Audio;    // sound-on switch
  qv::Ref<qv::GameObject> m_NOAudio;  // sound-off switch
  qv::Ref<qv::Text> m_Money;
  qv::Ref<qv::Text> m_Best;
  qv::Ref<SettingBtns> m_SettingBtns;
  qv::Ref<RedHit> m_Red;       // the store button's badge
  qv::Ref<TextTweener> m_Play;  // the play button's pulse
  qv::Ref<qv::GameObject> m_coin;  // where the coin burst flies
  qv::Ref<qv::GameObject> m_LevelLock;
  qv::Ref<qv::GameObject> m_WatchMoneyBtn;
  qv::Ref<qv::GameObject> m_btn;  // the buttons below the video button, moved up when it hides
  bool m_CloseCondition = false;  // a skin was affordable at the last close
  bool m_BuyState = false;        // a skin was bought since the badge last restarted
  bool m_isNumAnim = false;       // the coin display is counting up
  int m_addMoney = 0;             // coins of the running count-up: it counts them in about a second
  int m_moneyNum = 0;             // balance shown

  // The sound switch of the current setting shown, the other hidden.
  void RefreshSoundButtons();
  void Refresh() override;
  void Open(Action callBack, float delay) override;
  void Close(Action callBack, float delay) override;
  void UnlockSkin(SkinType type) override;
  void CloseWatchBtn();
  // Counts the coin display up to the balance, one coin every 1/num s. An
  // amount of 0 or less shows the balance at once.
  void NumAnim(int num);
  qv::Vec2 GetCoinPos() const;

 protected:
  void OnFirstFrame() override { RefreshSoundButtons(); }
  // A tap anywhere ends the count-up.
  void OnFrame() override;

 private:
  // One coin of the count-up; false once the balance is reached.
  bool CountOneCoin();
  void ShowFigures();
  void DrawAttention();

  CoinCountUp m_CountUp;
};
