#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routines.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The overlay that covers the screen while a rewarded video is prepared: a
// spinner and, when asked for, a countdown. It gives up after 21 s (20, 19,
// ... 0 shown), tells the ad wrapper so, and removes itself.
class ADLoading : public qv::Component {
 public:
  static constexpr const char* kTemplate = "ADloading/ADLoading";
  static constexpr const char* kParent = "OverlayCanvas";

  // The overlay made last, while it lives.
  inline static qv::Ref<ADLoading> instance;

  qv::Ref<qv::Text> showStrLabel;
  qv::Ref<qv::Image> circleImage;
  float angle = 6;  // degrees the spinner turns every frame
  int count = 20;   // seconds left before the overlay gives up

  // A new overlay under the scene's overlay canvas; none (and an error line)
  // when the scene has no such canvas or the template cannot be made.
  static ADLoading* Show(bool showTimeStr);
  void ClosePanel();

  bool timedOut() const { return isTimeOut; }

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  void ShowCount();

  qv::RoutineId co{};
  bool isTimeOut = false;
  bool showTimeStr = true;
};
