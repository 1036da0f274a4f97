#pragma once

#include "platform/scene/Component.h"

// Sits beside a button: every click of that button plays the click sound.
class ButtonSound : public qv::Component {
 protected:
  // Listens from the first frame on, once the button beside it exists.
  void OnFirstFrame() override;
};
