/*
 * Flattens the scene tree into the list of widgets to draw. An object's own widgets are added
 * before its children's, so children are drawn over their parent.
 */
#include "platform/render/DrawList.h"

#include "platform/render/DrawSignature.h"
#include "platform/render/ParticleBurst.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace qv {

void DrawList::Collect(const GameObject& root) {
  items_.clear();
  Tree(root, 1);
}

void DrawList::Tree(const GameObject& object, float alpha) {
  if (!object.activeInHierarchy()) return;
  // The group's alpha covers widgets on its own object as well as those below: a group of 0.5
  // inside another of 0.5 gives 0.25.
  if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->enabled()) alpha *= group->alpha;
  if (alpha <= 0) return;  // nothing below can show
  const auto* rect = object.GetComponent<RectTransform>();
  for (const auto& component : object.components()) {
    if (!component->IsActiveAndEnabled()) continue;
    DrawItem item{DrawItem::Kind::Image, component.get(), rect, alpha, 0};
    if (dynamic_cast<const Image*>(component.get())) {
      if (!rect) continue;
    } else if (dynamic_cast<const Text*>(component.get())) {
      if (!rect) continue;
      item.kind = DrawItem::Kind::Text;
    } else if (dynamic_cast<const ParticleBurst*>(component.get())) {
      item.kind = DrawItem::Kind::Particles;
      // Cleared even when the object has a RectTransform, so a particle item never carries one.
      item.rect = nullptr;
    } else {
      continue;
    }
    // Look reads the item's kind, rect and alpha, so it has to run after they are settled.
    item.look = DrawSignature::Look(item);
    items_.push_back(item);
  }
  for (const auto& child : object.children()) Tree(*child, alpha);
}

}  // namespace qv
