/*
 * Climbs from the object through its parents and stops at the first enabled gate that is shut;
 * disabled gates are passed over.
 */
#include "platform/ui/PointerGate.h"

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace qv {

bool PointerGate::OpenAt(const GameObject& object) {
  for (const GameObject* at = &object; at; at = at->parent()) {
    for (const auto& component : at->components()) {
      const auto* gate = dynamic_cast<const PointerGate*>(component.get());
      if (gate && component->enabled() && !gate->PointerOpen()) return false;
    }
  }
  return true;
}

}  // namespace qv
