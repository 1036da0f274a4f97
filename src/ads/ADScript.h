#pragma once

#include <functional>
#include <string>

#include "core/PlainSingletons.h"

namespace qv {
class AdNetwork;
}

// The wrapper around the advertising network: its start-up, the bottom
// banner, the interstitial and rewarded videos, and the network's reports.
// Its state lives as long as the scene (a plain singleton released with it).
class ADScript : public Global::SingletonTemplate<ADScript> {
 public:
  // A player of this age or younger gets child-directed advertising.
  static constexpr int kChildAge = 13;

  bool isInit = false;          // the network reported a successful start-up
  bool IsShowBannerAD = false;  // the banner shows, or must not be shown
  bool IsShowFullAd = true;     // interstitials may be shown
  bool rewardAD = false;        // cleared whenever a reward request ends; never set
  bool callRewardFunc = false;  // the current rewarded video has reported a result
  std::function<void(bool)> rewardADCallBack;  // true: the reward was earned
  std::function<void()> fullADCallBack;        // the interstitial closed

  // Starts the network once: the player's configuration, the stored age's
  // child-directed mode, the report handlers and the stored ads switch.
  void Init();
  // The device's id for the network's account; the desktop has none.
  std::string GetAndroidID() const;
  void InitCallBack();
  // The stored ads switch: on, banner and interstitials may show; off, the
  // banner is hidden and stays suppressed.
  void RefreshAdState();
  void ShowBannerAD();
  // Shows a rewarded video behind the loading overlay; the callback learns
  // once whether it was watched to the end (true: reward it). gaveUp runs if
  // the overlay times out first; the callback stays stored, so a result that
  // comes later still arrives, unless the caller forgets it.
  void ShowRewardAD(const std::function<void(bool)>& callback, std::function<void()> gaveUp = nullptr);
  // The caller settled another way (a continue paid, its countdown over): a
  // later result of the video reaches nobody.
  void ForgetRewardAD();
  // The interstitial "autoAD"; nothing at all while interstitials are off.
  void ShowFullAd(const std::function<void()>& callback);
  // The age gate's answer: child-directed advertising for a young player.
  void SetChildDirected(bool childDirected);
  bool ChildDirected() const { return m_ChildDirected; }

  // The loading overlay gave up waiting for the video.
  void RewardOverlayTimedOut();

  // The network's reports.
  void ActionForSdkInitFinish(bool ok, const std::string& info);
  void ActionForInterstitialDidClose();
  void ActionForSdkBannerRemove();
  void ActionForSdkRewardDidOpen();
  void ActionForSdkRewardDidClose();
  void ActionForSdkRewardDidGiven();
  void ActionForSdkRewardDidAbandon();

 private:
  // Runs the stored callback once with the result.
  void SettleReward(bool given);
  static qv::AdNetwork* Network();

  bool m_ChildDirected = false;
  std::function<void()> m_RewardGaveUp;
};
