/*
 * Works out where on the screen the pointer must press to click a named object or to shoot at a
 * board column. Both start from a point in the canvas's design units and map it to the screen;
 * ClickPoint first makes sure the press would land on the object.
 */
#include "app/PressPoints.h"

#include "app/TapTargets.h"
#include "board/GamePlayManager.h"
#include "platform/Engine.h"
#include "platform/render/CanvasMapping.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Raycast.h"
#include "platform/ui/RectTransform.h"

namespace {

// Shots press this high up the screen: low, clear of the HUD.
constexpr float kShotViewportY = 0.2f;

}  // namespace

std::optional<qv::Vec2> ClickPoint(const qv::Engine& engine, const qv::Scene& scene, const std::string& path,
                                   std::string& why) {
  const qv::GameObject* object = scene.FindByPath(path);
  if (!object) {
    why = "no object " + path + " in the scene";
    return std::nullopt;
  }
  if (!object->activeInHierarchy()) {
    why = path + " is not shown";
    return std::nullopt;
  }
  if (!object->GetComponent<qv::RectTransform>()) {
    why = path + " has no rectangle to click";
    return std::nullopt;
  }
  const qv::Vec2 centre = RectCentre(*object);
  // The same look-up the pointer's press makes: what is drawn on top there.
  const qv::GameObject* hit = qv::RaycastTopmost(scene.root(), centre);
  if (!hit) {
    why = path + " catches no pointer at its centre";
    return std::nullopt;
  }
  // A hit on a descendant counts as the object's own, such as a label drawn over its button.
  // Anything else on top would take the press, so its path goes into the reason.
  if (hit != object && !hit->IsDescendantOf(*object)) {
    why = path + " catches no pointer at its centre: it lands on " + hit->Path();
    return std::nullopt;
  }
  return qv::CanvasMapping(engine.input.screenSize()).DesignToScreen(centre);
}

qv::Vec2 ShotPoint(const qv::Engine& engine, int column) {
  const qv::Vec2 centre = GamePlayManager::Instance()->TouchColumnCentre(column);
  // Only x comes from the column; y is a fixed fraction of the screen's height. The board must
  // exist, as Instance() is used without a check.
  return {engine.renderer().mapping().DesignToScreen(centre).x, engine.input.ViewportToScreen({0, kShotViewportY}).y};
}
