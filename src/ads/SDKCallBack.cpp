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

void SDKCallBack::OnRewardedVideoFinishCallBack(const std::string&) {
  AdFlow& flow = Flow();
  flow.SetIsCallBack(2);
  const EAdName type = flow.VideoType();
  DebugManager::Instance()->Log(std::string("--------OnRewardedVideoFinishCallBack---------") + GAEvent::AdName(type));
  switch (type) {
    case EAdName::doubleVideo: flow.DoubleMoney(); break;
    case EAdName::overVideo: flow.RewardVideoGetMoney(true); break;
    case EAdName::test: flow.RewardVideoEnd(true); break;
    default:
      DebugManager::Instance()->LogError(std::string("SDKCallback.OnRewardedVideoFinishCallBack 未知的VideoType") +
                                         GAEvent::AdName(type));
      break;
  }
  flow.SetVideoType(EAdName::unknow);
}

void SDKCallBack::OnRewardedVideoFailCallBack(const std::string&) {
  AdFlow& flow = Flow();
  flow.SetIsCallBack(2);
  const EAdName type = flow.VideoType();
  DebugManager::Instance()->Log(std::string("OnRewardedVideoFailCallBack videoTag:") + GAEvent::AdName(type));
  switch (type) {
    case EAdName::doubleVideo: break;  // the doubled coins are not granted
    case EAdName::overVideo: flow.RewardVideoGetMoney(false); break;
    case EAdName::test: flow.RewardVideoEnd(false); break;
    default:
      DebugManager::Instance()->LogError(std::string("SDKCallback.OnRewardedVideoFailCallBack 未知的VideoType") +
                                         GAEvent::AdName(type));
      break;
  }
  flow.SetVideoType(EAdName::unknow);
}
