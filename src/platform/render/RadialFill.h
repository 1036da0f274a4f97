#pragma once

#include <vector>

#include "platform/math/Vec2.h"

namespace qv {

// The outline of a rectangle cut by a 360-degree radial fill that starts at
// the top and sweeps clockwise (or anticlockwise) over `amount` of the turn:
// the centre first, then the points along the edge in sweep order, ready to be
// drawn as a triangle fan. Empty when nothing is filled.
std::vector<Vec2> RadialFillFan(const Rect& rect, float amount, bool clockwise);
// The same into `fan`, whose storage is reused: a fill drawn every frame
// allocates nothing.
void RadialFillFan(const Rect& rect, float amount, bool clockwise, std::vector<Vec2>& fan);

}  // namespace qv
