/*
 * Tells whether a button may be clicked now and runs its handlers; Click checks none of those
 * conditions itself, so callers test IsInteractable first.
 */
#include "platform/ui/Button.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerGate.h"

namespace qv {

bool Button::IsInteractable() const {
  return interactable && IsActiveAndEnabled() && CanvasGroup::InteractableAt(gameObject()) &&
         PointerGate::OpenAt(gameObject());
}

void Button::Click() const {
  for (const Binding& click : clicks) click.Invoke(&gameObject());
  onClick.Invoke();
}

}  // namespace qv
