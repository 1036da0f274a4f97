#pragma once

#include "core/PlainSingletons.h"

// The wrapper around the advertising SDK: its start-up and the bottom
// banner. The SDK and the simulated one behind it come with the ad layer;
// until then the game calls these at the right moments and nothing shows.
class ADScript : public Global::SingletonTemplate<ADScript> {
 public:
  void Init() {}
  void ShowBannerAD() {}
};
