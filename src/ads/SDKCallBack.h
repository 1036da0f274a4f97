#pragma once

#include <string>

#include "ads/AdFlow.h"
#include "core/SingletonMono.h"

// Takes the host activity's text messages (the interstitial's start and
// close, a rewarded video's result for the older road) and talks to the
// host. It receives under kHostName while it lives; a message for any other
// method is one error line (the host's).
class SDKCallBack : public SingletonMono<SDKCallBack> {
 public:
  static constexpr const char* kHostName = "SDKCallBack";

  // Game to host: the ads switch, then the host's notification hook.
  void initCallBackFunc();

  // Host to game; the text is not read.
  void OnBigAdStartCallBack(const std::string& text);
  void OnBigAdCloseCallBack(const std::string& text);
  void OnRewardedVideoFinishCallBack(const std::string& videoTag);
  void OnRewardedVideoFailCallBack(const std::string& videoTag);

  void SetFlow(AdFlow* flow) { m_Flow = flow; }
  AdFlow& Flow() const { return m_Flow ? *m_Flow : AdFlow::Missing(); }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  // The older road's video result, given or not, settled by the awaited kind.
  void SettleAwaitedVideo(bool finished);

  AdFlow* m_Flow = nullptr;
};
