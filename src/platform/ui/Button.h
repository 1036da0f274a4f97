#pragma once

#include <vector>

#include "platform/scene/Binding.h"
#include "platform/scene/Component.h"
#include "platform/ui/UiEvent.h"

namespace qv {

// Clicked when the pointer is pressed and released over it. A click runs the
// handlers the scene file names, then the listeners added in code.
class Button : public Component {
 public:
  bool interactable = true;
  std::vector<Binding> clicks;  // from the scene file; RemoveAllListeners keeps them
  UiEvent<> onClick;

  // Interactable itself, active, and under no group that turns interaction
  // off nor a shut pointer gate.
  bool IsInteractable() const;
  void Click() const;
};

}  // namespace qv
