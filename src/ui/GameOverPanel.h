#pragma once

#include "board/TextTweener.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/CoinCountUp.h"
#include "ui/GameShow.h"
#include "ui/RedHit.h"
#include "ui/SettingBtns.h"

// The result screen: score, best score, coins earned, level won or lost,
// with restart, next level, share, double-the-coins, the settings group and
// the store badge. After a video paid coins the coin display counts up to the
// new balance; a tap anywhere shows the final figures at once.
class GameOverPanel : public GameShow {
 public:
  // What the coin count-up counts.
  enum NumAnimMode : int { kNoCount = 0, kBalance = 1, kBalanceAndEarned = 2 };

  qv::Ref<qv::GameObject> audioBtn;    // sound-on switch
  qv::Ref<qv::GameObject> noAudioBtn;  // sound-off switch
  qv::Ref<qv::GameObject> starMoneyIcon;  // where the coin burst flies
  qv::Ref<qv::Text> m_Score;
  qv::Ref<qv::GameObject> m_ScoreImage;
  qv::Ref<qv::Text> m_MaxScore;
  qv::Ref<qv::GameObject> m_MaxScoreImage;
  qv::Ref<qv::GameObject> m_BestImage;
  qv::Ref<qv::Image> m_WinImage;  // the last screenshot
  qv::Ref<SettingBtns> m_SettingBtns;
  qv::Ref<RedHit> m_Red;  // the store button's badge
  qv::Ref<qv::Text> m_Money;     // the coin balance
  qv::Ref<qv::Text> m_GetMoney;  // the coins earned this game
  qv::Ref<TextTweener> m_Share;
  qv::Ref<TextTweener> m_Restart;
  qv::Ref<TextTweener> m_NextLevel;
  qv::Ref<qv::GameObject> m_DoubleMoney;
  qv::Ref<qv::GameObject> m_LevelLock;
  qv::Ref<qv::GameObject> m_SucceedImage;
  qv::Ref<qv::GameObject> m_FailImage;
  qv::Ref<qv::GameObject> m_WatchMoneyBtn;
  // The level's won and lost pictures among the card's rows, shown with the
  // headings; the mark of a game whose score set the best.
  qv::Ref<qv::GameObject> m_SucceedMark;
  qv::Ref<qv::GameObject> m_FailMark;
  qv::Ref<qv::GameObject> m_NewBest;
  // Whose shown children stand one under the other, m_RowGap apart, centred
  // on their parent: the card's figures and the buttons under the card. A
  // hidden row leaves no hole.
  qv::Ref<qv::GameObject> m_InfoRows;
  qv::Ref<qv::GameObject> m_ActionRows;
  float m_RowGap = 0;
  bool m_CloseCondition = false;  // a skin was affordable at the last close
  bool m_BuyState = false;        // a skin was bought since the badge last restarted
  int m_isPlayingNumAnim = kNoCount;
  int m_addMoney = 0;  // coins of the running count-up: it counts them in about a second
  int m_moneyNum = 0;      // balance shown
  int m_getMoneyNum = 0;   // earned coins shown

  void Open(Action callBack, float delay) override;
  void Close(Action callBack, float delay) override;
  void Refresh() override;
  void UnlockSkin(SkinType type) override;
  // The balance and this game's coins as they stand.
  void setMoneyText();
  // The double-the-coins button: asks for its rewarded video.
  void OnClickGameOverDoubleMoney();
  // Counts the coin display up to the balance, one coin every 1/num s (and,
  // doubled, the earned coins with it). An amount of 0 or less shows the
  // final figures at once.
  void NumAnim(bool isDouble, int num);
  void CloseWatchBtn();

 protected:
  // A tap anywhere ends the count-up.
  void OnFrame() override;

 private:
  // One coin of the count-up; false once the balance is reached.
  bool CountOneCoin();
  void DrawAttention();
  void LayOutForMode();
  // Nothing offered for nothing: no doubling of a game that earned no coins.
  void OfferDoubleMoney();
  void StackRows();

  CoinCountUp m_CountUp;
};
