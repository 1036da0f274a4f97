#pragma once

#include "core/PlainSingletons.h"

// The wrapper around the advertising SDK: its start-up and the bottom
// banner. The game calls these at the right moments.
// Later: the SDK and the simulated one behind it; until then nothing shows.
class ADScript : public Global::SingletonTemplate<ADScript> {
 public:
  void Init() {}
  void ShowBannerAD() {}
};
