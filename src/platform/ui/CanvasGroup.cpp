/*
 * Searches an object and its parents for a group that forbids interaction.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/scene/GameObject.h"

namespace qv {

bool CanvasGroup::InteractableAt(const GameObject& object) {
  for (const GameObject* at = &object; at; at = at->parent()) {
    const auto* group = at->GetComponent<CanvasGroup>();
    // A disabled group has no say.
    if (group && group->enabled() && !group->interactable) return false;
  }
  return true;
}

}  // namespace qv
