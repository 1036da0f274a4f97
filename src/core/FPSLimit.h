#pragma once

#include "platform/scene/Component.h"

// Sets the display rate the loop aims at on its first frame.
class FPSLimit : public qv::Component {
 protected:
  void OnFirstFrame() override;
};
