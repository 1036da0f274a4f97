#pragma once

#include "platform/math/Vec2.h"

// The touch rectangle of the board: five columns, each 101 units wide, side by
// side from x = -252.5 to +252.5 in the rectangle's local space.
inline constexpr int kTouchColumnCount = 5;
inline constexpr double kTouchColumnWidth = 101.0;
inline constexpr double kTouchLeftEdge = -252.5;

// The highest a press may start, as a viewport fraction (0 bottom, 1 top):
// presses in the top fifth belong to the HUD, not to aiming.
inline constexpr float kHighestAimingPress = 0.8f;

// The column under a pointer at local x. Positions left or right of the board
// give the nearest edge column, so a release anywhere still has a column.
int TouchColumnAt(float localX);

// Whether a press at this viewport height arms the aim.
bool PressArmsAim(float viewportY);

// Whether a press at this viewport position may take the classic tutorial's
// shot: the middle fifth of the width, below the HUD.
bool PressInTutorialLane(qv::Vec2 viewport);
