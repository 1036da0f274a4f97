#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

// One cell of the coin page: a rewarded video that pays its coins. The
// player has a fixed number of such videos for good (the count is never
// refilled), shared by every cell: a cell asks the player data at the press
// and again at the reward, so a video finished after the last one was spent
// elsewhere pays nothing, and after each reward the whole page refreshes.
class ShopCell : public qv::Component {
 public:
  qv::Ref<qv::GameObject> m_GetMoney;  // the coin amount group
  qv::Ref<qv::Text> m_GetCoin;         // "×25"
  qv::Ref<qv::Button> m_WatchBtn;      // watch a video
  qv::Ref<qv::Text> m_PriceWatch;      // "×10": videos left

  // The panel builds the cell: it pays `coins` a video, `watches` are left.
  void Init(int coins, int watches);
  // The videos left as the player data has them now.
  void Refresh(int watches);
  // The watch button: asks for a video when one is left.
  void OnClickWatch();
  // Requests the rewarded video that pays `coins`; `watches` is what was
  // left at the press.
  void WatchAd(int coins, int watches);
  // The video's outcome: watched to the end pays, once, if a video is still
  // left; anything else changes nothing.
  void OnVideoEnd(bool watched, int coins);

  int Coins() const { return m_Coins; }

 private:
  int m_Coins = 0;
};
