#pragma once

#include <optional>
#include <vector>

#include "platform/math/Vec2.h"

namespace qv {
class Button;
class GameObject;
}

// The centre of the object's rectangle in the world (design units); the
// object's own position when it has no rectangle.
qv::Vec2 RectCentre(const qv::GameObject& object);

// A shown button a tap at its centre reaches: what is drawn on top there is
// the button or one of its children. It may still refuse the tap (not
// interactable, or on a panel sliding out): a tap then costs nothing, which
// is worth trying too.
struct TapTarget {
  qv::Button* button = nullptr;
  qv::Vec2 centre;    // world, design units
  qv::Vec2 halfSize;  // of its rectangle, in world units
};

// The shown buttons under the root, in scene order: the candidates, cheap to
// find; whether a tap reaches one is a raycast, looked at for each by Reach.
std::vector<qv::Button*> ShownButtons(const qv::GameObject& root);
// The button as a tap target, when a tap at its centre reaches it: the
// centre is on the screen (screenSize in pixels; a scroll view's far pages
// are not) and nothing drawn over it there takes the tap.
std::optional<TapTarget> Reach(const qv::GameObject& root, qv::Button& button, qv::Vec2 screenSize);
