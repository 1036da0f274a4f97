/*
 * Finds the buttons that a tap could press. ShownButtons lists the candidates, and Reach tests one
 * of them with a raycast at its RectCentre. Positions stay in design units, with pixels used only
 * to test the screen's edges.
 */
#include "app/TapTargets.h"

#include <cmath>

#include "platform/render/CanvasMapping.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Raycast.h"
#include "platform/ui/RectTransform.h"

qv::Vec2 RectCentre(const qv::GameObject& object) {
  const auto* rect = object.GetComponent<qv::RectTransform>();
  if (!rect) return object.worldPosition();
  const qv::Rect local = rect->LocalRect();
  return object.LocalToWorld({local.x + local.w / 2, local.y + local.h / 2});
}

std::vector<qv::Button*> ShownButtons(const qv::GameObject& root) {
  std::vector<qv::Button*> buttons;
  root.GetComponentsInChildren(buttons);
  return buttons;
}

std::optional<TapTarget> Reach(const qv::GameObject& root, qv::Button& button, qv::Vec2 screenSize) {
  const qv::GameObject& object = button.gameObject();
  const auto* rect = object.GetComponent<qv::RectTransform>();
  if (!rect) return std::nullopt;
  const qv::Vec2 centre = RectCentre(object);
  const qv::Vec2 screen = qv::CanvasMapping(screenSize).DesignToScreen(centre);
  if (screen.x < 0 || screen.y < 0 || screen.x > screenSize.x || screen.y > screenSize.y) return std::nullopt;
  const qv::GameObject* hit = qv::RaycastTopmost(root, centre);
  // The hit may be a child of the button, so the Button found from it upwards is compared, not the
  // hit itself.
  if (!hit || hit->GetComponentInParent<qv::Button>() != &button) return std::nullopt;
  const qv::Vec2 scale = object.worldScale();
  // A mirrored object has a negative scale; fabs keeps the half size positive: width 100 at scale
  // -0.5 gives 25.
  return TapTarget{&button, centre, {std::fabs(rect->size.x * scale.x) / 2, std::fabs(rect->size.y * scale.y) / 2}};
}
