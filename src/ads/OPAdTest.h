#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

// A developer's panel for the ad wrapper: a log of what the ads report, with
// a button that clears it. (The ads themselves are tried through the
// simulated network: --ads and its own views.)
class OPAdTest : public qv::Component {
 public:
  qv::Ref<qv::Text> log;
  qv::Ref<qv::ScrollRect> scroll;
  int i = 0;  // nothing reads it

  void OnClickClear();
  // Appends the message and a line break, and scrolls to the start.
  void ShowLog(const std::string& message);
};
