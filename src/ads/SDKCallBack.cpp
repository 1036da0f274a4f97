/*
 * Carries host messages into the ad flow and answers the init message with the ads switch. Both
 * rewarded-video results meet in one settling step, which reads the awaited kind from the flow,
 * hands on the outcome and then clears that kind. The interstitial's start is only logged, while
 * its close also ends the flow's big video.
 */
#include "ads/SDKCallBack.h"

#include "core/DebugManager.h"
#include "data/GameDataManager.h"
#include "platform/Engine.h"

namespace {

using EAdName = GAEvent::EAdName;

}  // namespace

void SDKCallBack::OnCreate() {
  // Registered explicitly: a host message names one of these methods or none.
  engine().host.Receive(kHostName, {
      {"initCallBackFunc", [this](const std::string&) { initCallBackFunc(); }},
      {"OnBigAdStartCallBack", [this](const std::string& text) { OnBigAdStartCallBack(text); }},
      {"OnBigAdCloseCallBack", [this](const std::string& text) { OnBigAdCloseCallBack(text); }},
      {"OnRewardedVideoFinishCallBack", [this](const std::string& text) { OnRewardedVideoFinishCallBack(text); }},
      {"OnRewardedVideoFailCallBack", [this](const std::string& text) { OnRewardedVideoFailCallBack(text); }},
  });
}

// The handlers capture this object, so they are withdrawn before it goes.
void SDKCallBack::OnDestroy() { engine().host.StopReceiving(kHostName); }

void SDKCallBack::initCallBackFunc() {
  const bool adsOn = GameDataManager::Instance()->m_AD;
  engine().host.Call("SDKInit", {adsOn ? "true" : "false"});
  engine().host.Call("NotifyMsg", {""});
}

void SDKCallBack::OnBigAdStartCallBack(const std::string&) {
  DebugManager::Instance()->Log("--------OnBigAdStartCallBack---------");
}

void SDKCallBack::OnBigAdCloseCallBack(const std::string&) {
  DebugManager::Instance()->Log("--------OnBigAdCloseCallBack---------");
  Flow().BigVideoEnd(true);
}

void SDKCallBack::OnRewardedVideoFinishCallBack(const std::string&) { SettleAwaitedVideo(true); }

void SDKCallBack::OnRewardedVideoFailCallBack(const std::string&) { SettleAwaitedVideo(false); }

void SDKCallBack::SettleAwaitedVideo(bool finished) {
  AdFlow& flow = Flow();
  // Set ahead of the switch, so it happens for an unexpected kind too.
  flow.SetIsCallBack(2);
  // Read before the reset at the end, which would leave nothing to choose by.
  const EAdName type = flow.VideoType();
  const char* name = GAEvent::AdName(type);
  DebugManager::Instance()->Log(finished ? std::string("--------OnRewardedVideoFinishCallBack---------") + name
                                         : std::string("OnRewardedVideoFailCallBack videoTag:") + name);
  switch (type) {
    case EAdName::doubleVideo:
      if (finished) flow.DoubleMoney();  // a failed one only resets the awaited kind
      break;
    case EAdName::overVideo:
      flow.RewardVideoGetMoney(finished);
      break;
    case EAdName::test:
      flow.RewardVideoEnd(finished);
      break;
    default:
      DebugManager::Instance()->LogError(std::string(finished ? "SDKCallback.OnRewardedVideoFinishCallBack"
                                                              : "SDKCallback.OnRewardedVideoFailCallBack") +
                                         " 未知的VideoType" + name);
      break;
  }
  // Reached from every branch, so a second result that comes before another kind is set falls to
  // the default branch and logs an error.
  flow.SetVideoType(EAdName::unknow);
}
