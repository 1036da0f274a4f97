#pragma once

#include <functional>

#include "core/PlainSingletons.h"

// The wrapper around the advertising SDK: its start-up, the bottom banner and
// rewarded videos. The game calls these at the right moments.
// Later: the SDK and the simulated one behind it; until then nothing shows.
class ADScript : public Global::SingletonTemplate<ADScript> {
 public:
  void Init() {}
  void ShowBannerAD() {}
  // Shows a rewarded video; the callback learns whether it was watched to the
  // end (true: reward it). Later: the video itself; until the ad layer exists
  // no video is available and the callback hears false at once.
  void ShowRewardAD(const std::function<void(bool)>& callback) {
    if (callback) callback(false);
  }
  // The age gate puts the advertising in its child-directed mode for a young
  // player. Later: handed to the SDK once it exists.
  void SetChildDirected(bool childDirected) { m_ChildDirected = childDirected; }
  bool ChildDirected() const { return m_ChildDirected; }

 private:
  bool m_ChildDirected = false;
};
