#pragma once

#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"

namespace qv {

// The rectangle of a widget in design units: its size, and the pivot (a
// fraction of the size) that sits at the object's position.
class RectTransform : public Component {
 public:
  Vec2 size{100, 100};
  Vec2 pivot{0.5f, 0.5f};

  // The rectangle in the object's own space.
  Rect LocalRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
};

}  // namespace qv
