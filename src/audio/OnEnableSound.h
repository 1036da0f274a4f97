#pragma once

#include "platform/scene/Component.h"

// Plays the celebration sound every time its object becomes active.
class OnEnableSound : public qv::Component {
 protected:
  void OnEnable() override;
};
