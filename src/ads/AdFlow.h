#pragma once

#include "ads/GAEvent.h"

// What the host's ad messages lead to in the game flow: the awaited video of
// the older road with its watchdog mark, the videos' results and an
// interstitial's close. The ad layer owns this interface because the game
// flow sits above it; the flow implements it and installs it at start-up
// (SDKCallBack::SetFlow).
class AdFlow {
 public:
  // GameManager.VideoType and GameManager.IsCallBack.
  virtual GAEvent::EAdName VideoType() const = 0;
  virtual void SetVideoType(GAEvent::EAdName type) = 0;
  virtual void SetIsCallBack(int mark) = 0;
  virtual void RewardVideoEnd(bool state) = 0;
  virtual void RewardVideoGetMoney(bool state) = 0;
  virtual void DoubleMoney() = 0;
  virtual void BigVideoEnd(bool state) = 0;

  // Stands in while no flow is installed: every call is one error line and
  // does nothing (no video is awaited).
  static AdFlow& Missing();

 protected:
  ~AdFlow() = default;
};
