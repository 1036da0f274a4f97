/*
 * Passes banner, interstitial and rewarded-video requests to the ad network and turns its reports
 * back into the callers' callbacks. Init configures the network and installs the handlers, but
 * isInit turns true only when the network reports success. A rewarded request stores its
 * callbacks, raises the loading overlay and starts the video; a given or abandoned report ends in
 * SettleReward, while an overlay time-out runs gaveUp alone. The network is reached through the
 * current scene, so requests end early without one.
 */
#include "ads/ADScript.h"

#include <utility>

#include "ads/ADLoading.h"
#include "core/DebugManager.h"
#include "data/GameDataManager.h"
#include "data/StoredKeys.h"
#include "platform/Engine.h"
#include "platform/device/Device.h"
#include "platform/scene/Scene.h"
#include "platform/storage/PreferenceStore.h"

namespace {

constexpr const char* kBannerId = "hengFuAD";
constexpr const char* kInterstitialId = "autoAD";
constexpr const char* kRewardId = "rewardAD";
constexpr const char* kPromotionChannel = "vantrel.Net";

void CloseOverlay() {
  if (ADLoading* overlay = ADLoading::instance.get()) overlay->ClosePanel();
}

}  // namespace

// Looked up anew on each use instead of being kept, so callers must handle null whenever no scene
// is current.
qv::AdNetwork* ADScript::Network() {
  qv::Scene* scene = qv::Scene::Current();
  if (!scene) {
    DebugManager::Instance()->LogError("ADScript no scene: the ad network is out of reach");
    return nullptr;
  }
  return &scene->engine().ads;
}

void ADScript::Init() {
  // A failed start-up leaves isInit false, so a later Init goes through the whole sequence again.
  if (isInit) return;
  qv::AdNetwork* network = Network();
  if (!network) return;
  DebugManager::Instance()->Log("ADScript Init Begin");
  const std::string id = GetAndroidID();
  network->Initialize(0);
  network->Configure({id, true, 0, kPromotionChannel, "", -1, {}});
  // The stored age decides the child-directed mode before any ad is asked
  // for, on every launch, not only on the day it was typed.
  const qv::PreferenceStore& prefs = GameDataManager::Instance()->Prefs();
  // Without a stored age no mode is sent here; an age of 13 turns child-directed mode on, 14 turns
  // it off.
  if (prefs.HasKey(StoredKeys::C_USERAGE)) {
    const int age = prefs.GetInt(StoredKeys::C_USERAGE, 0);
    SetChildDirected(age <= kChildAge);
  }
  InitCallBack();
  IsShowBannerAD = false;
  rewardAD = false;
  rewardADCallBack = nullptr;
  RefreshAdState();
  DebugManager::Instance()->Log("ADScript Init End");
}

std::string ADScript::GetAndroidID() const {
  qv::Scene* scene = qv::Scene::Current();
  return scene ? scene->engine().device().AndroidId() : std::string();
}

void ADScript::InitCallBack() {
  qv::AdNetwork* network = Network();
  if (!network) return;
  // The reports reach whichever wrapper the scene has then.
  auto to = [](void (ADScript::*handler)()) {
    return [handler] { (ADScript::Instance()->*handler)(); };
  };
  qv::AdNetworkEvents events;
  events.initFinished = [](bool ok, const std::string& info) { ADScript::Instance()->ActionForSdkInitFinish(ok, info); };
  events.interstitialClosed = to(&ADScript::ActionForInterstitialDidClose);
  events.bannerRemoved = to(&ADScript::ActionForSdkBannerRemove);
  events.rewardOpened = to(&ADScript::ActionForSdkRewardDidOpen);
  events.rewardClosed = to(&ADScript::ActionForSdkRewardDidClose);
  events.rewardGiven = to(&ADScript::ActionForSdkRewardDidGiven);
  events.rewardAbandoned = to(&ADScript::ActionForSdkRewardDidAbandon);
  // Shown, clicked and the exit ad's reports change nothing.
  network->SetEvents(std::move(events));
}

void ADScript::RefreshAdState() {
  if (GameDataManager::Instance()->m_AD) {
    // False lets the next ShowBannerAD through; the banner is not requested here.
    IsShowBannerAD = false;
    IsShowFullAd = true;
    return;
  }
  DebugManager::Instance()->Log("RefreshAdState");
  // True makes ShowBannerAD return at its first check, which is how the banner is held back while
  // ads are off.
  IsShowBannerAD = true;
  IsShowFullAd = false;
  if (qv::AdNetwork* network = Network()) network->HideBanner();
}

void ADScript::ShowBannerAD() {
  if (IsShowBannerAD) return;
  qv::AdNetwork* network = Network();
  if (!network) return;
  network->ShowBanner(kBannerId);
  IsShowBannerAD = true;
  DebugManager::Instance()->Log(std::string("ShowBannerAD call   ") + kBannerId);
}

void ADScript::ShowRewardAD(const std::function<void(bool)>& callback, std::function<void()> gaveUp) {
  qv::AdNetwork* network = Network();
  if (!network) {
    // The caller gets its answer before ShowRewardAD returns; nothing is stored and gaveUp is not
    // run.
    if (callback) callback(false);
    return;
  }
  rewardADCallBack = callback;
  m_RewardGaveUp = std::move(gaveUp);
  // Has to precede Show: OnCreate points instance at the newest overlay, so closing afterwards
  // would remove the new one.
  CloseOverlay();  // one overlay at a time: an earlier request's is replaced
  ADLoading::Show(true);
  network->ShowRewardedVideo(kRewardId);
}

// Leaves the video and the overlay alone; a later result still passes through SettleReward and
// closes the overlay, but finds no callback to run.
void ADScript::ForgetRewardAD() {
  rewardADCallBack = nullptr;
  m_RewardGaveUp = nullptr;
}

void ADScript::ShowFullAd(const std::function<void()>& callback) {
  // When interstitials are off or no network is reachable, the callback is neither stored nor run,
  // so callers must not wait for it.
  if (!IsShowFullAd) return;
  qv::AdNetwork* network = Network();
  if (!network) return;
  fullADCallBack = callback;
  network->ShowInterstitial(kInterstitialId);
}

void ADScript::SetChildDirected(bool childDirected) {
  m_ChildDirected = childDirected;
  if (qv::AdNetwork* network = Network()) network->SetChildDirected(childDirected);
}

void ADScript::RewardOverlayTimedOut() {
  // Emptied before the call, so gaveUp runs at most once and may itself request a video, whose new
  // gaveUp then stays stored.
  std::function<void()> gaveUp = std::exchange(m_RewardGaveUp, nullptr);
  if (gaveUp) gaveUp();
}

void ADScript::ActionForSdkInitFinish(bool ok, const std::string& info) {
  if (ok) {
    isInit = true;
    DebugManager::Instance()->Log("Init Ok");
  } else {
    DebugManager::Instance()->Log("Init AdSdk Error!errorInfo = " + info);
  }
}

void ADScript::ActionForInterstitialDidClose() {
  // Taken out first, so a callback that asks for another interstitial does not have its new
  // callback cleared.
  std::function<void()> closed = std::exchange(fullADCallBack, nullptr);
  if (closed) closed();
}

void ADScript::ActionForSdkBannerRemove() {
  IsShowBannerAD = false;
  DebugManager::Instance()->Log("ActionForSdkBannerRemove");
}

void ADScript::ActionForSdkRewardDidOpen() {
  // Reset for each opened video, so the close report can tell whether this video's result has
  // already come.
  callRewardFunc = false;
  CloseOverlay();
}

// Both report orders work: a result before the close leaves no overlay, and one after it removes
// the overlay raised here. That overlay counts down without its label, so a result that stays away
// can still end in RewardOverlayTimedOut.
void ADScript::ActionForSdkRewardDidClose() {
  // Closed before a result: the label-less overlay waits for it.
  if (!callRewardFunc) ADLoading::Show(false);
}

void ADScript::ActionForSdkRewardDidGiven() { SettleReward(true); }
void ADScript::ActionForSdkRewardDidAbandon() { SettleReward(false); }

void ADScript::SettleReward(bool given) {
  callRewardFunc = true;
  // Taken before it runs: the callback may ask for the next video.
  std::function<void(bool)> callback = std::exchange(rewardADCallBack, nullptr);
  // A result has come, so a later time-out must not tell the caller that the video was given up.
  m_RewardGaveUp = nullptr;
  rewardAD = false;
  // Closed before the callback runs; otherwise the overlay of a video requested inside the
  // callback would be closed instead.
  CloseOverlay();
  if (callback) callback(given);
}
