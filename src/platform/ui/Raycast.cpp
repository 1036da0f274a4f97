#include "platform/ui/Raycast.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace qv {
namespace {

bool CatchesPointer(const GameObject& object) {
  const auto* image = object.GetComponent<Image>();
  if (image && image->enabled() && image->raycastTarget) return true;
  const auto* text = object.GetComponent<Text>();
  return text && text->enabled() && text->raycastTarget;
}

// An object squashed to nothing along an axis covers no point: without the
// check every point would map onto its pivot, and a button folded away to
// scale 0 would catch the pointer all over the screen.
bool Covers(const GameObject& object, Vec2 world) {
  const auto* rect = object.GetComponent<RectTransform>();
  const Vec2 scale = object.worldScale();
  if (!rect || scale.x == 0 || scale.y == 0) return false;
  return rect->LocalRect().Contains(object.WorldToLocal(world));
}

// Walks in draw order, so the last object found is the one drawn on top.
void Walk(const GameObject& at, Vec2 world, GameObject*& topmost) {
  if (!at.activeInHierarchy()) return;
  const auto* group = at.GetComponent<CanvasGroup>();
  if (group && group->enabled() && !group->blocksRaycasts) return;
  if (CatchesPointer(at) && Covers(at, world)) topmost = const_cast<GameObject*>(&at);
  for (const auto& child : at.children()) Walk(*child, world, topmost);
}

}  // namespace

GameObject* RaycastTopmost(const GameObject& root, Vec2 world) {
  GameObject* topmost = nullptr;
  Walk(root, world, topmost);
  return topmost;
}

}  // namespace qv
