/*
 * Climbs from the object through its parents until an enabled component proves to be a sink;
 * disabled ones do not count.
 */
#include "platform/ui/PointerSink.h"

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace qv {

bool PointerSink::At(const GameObject& object) {
  for (const GameObject* at = &object; at; at = at->parent()) {
    for (const auto& component : at->components()) {
      if (component->enabled() && dynamic_cast<const PointerSink*>(component.get())) return true;
    }
  }
  return false;
}

}  // namespace qv
