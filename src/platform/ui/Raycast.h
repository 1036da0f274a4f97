#pragma once

#include "platform/math/Vec2.h"

namespace qv {

class GameObject;

// The topmost (last drawn) active object under a design point whose enabled
// Image or Text catches the pointer, skipping everything under a group that
// does not block raycasts. Null when nothing catches it.
GameObject* RaycastTopmost(const GameObject& root, Vec2 world);

}  // namespace qv
