#pragma once

#include <optional>
#include <string>

#include "platform/math/Vec2.h"

namespace qv {
class Engine;
class Scene;
}  // namespace qv

// Where the runner's pointer commands press, in screen pixels counted from
// the bottom, whatever the layout or the screen's size. The headless runner
// presses there; the page tells a test driving it from outside.

// The centre of the rectangle of the scene object at `path` (a path from the
// scene's top), when a press there reaches it: the object is present, shown
// and has a rectangle, and what is drawn on top at its centre is the object
// or one of its children. Otherwise none, with why set.
std::optional<qv::Vec2> ClickPoint(const qv::Engine& engine, const qv::Scene& scene, const std::string& path,
                                   std::string& why);

// Over the middle of board column C (0 to 4), low on the screen.
qv::Vec2 ShotPoint(const qv::Engine& engine, int column);
