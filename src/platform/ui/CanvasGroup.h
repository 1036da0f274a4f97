#pragma once

#include "platform/scene/Component.h"

namespace qv {

// Multiplies the alpha of everything drawn under its object; can stop the
// pointer from reaching the widgets below it.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool blocksRaycasts = true;
  bool interactable = true;

  // False when an enabled group on the object or above it is not interactable.
  static bool InteractableAt(const GameObject& object);
};

}  // namespace qv
