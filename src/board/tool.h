#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/time/Routines.h"

namespace qv {
class Component;
class GameObject;
}  // namespace qv

// Colour and animation helpers shared by the board and the panels. The coin
// template is a template path ("Prefabs/Coin"), as the brick and site
// templates are; an empty path means none. Positions are the scene's 2D
// design units: there is no depth to set.
namespace tool {

// Starts the coin fly (PlayGetRewardAnim) at the routine's first step; the
// routine ends one frame later. Num is not used. Stopping the routine before
// its first step cancels the fly. With an owner the routine stops with the
// owner, and an owner gone by the arrival skips the action (the coin still
// lands). The handle is 0 when no scene runs.
qv::RoutineId DiamondAnim(std::string coinTemplate, qv::GameObject* parent, int Num, qv::Vec2 from, qv::Vec2 to,
                          std::function<void()> action, qv::Component* owner = nullptr);

// A copy of the coin, on top of parent's children (the scene root when none),
// flies in world space from `from` to `to` in 1 s at scale 1.5; on arrival the
// action runs and the copy fades to half alpha and scale 1 in 0.2 s and is
// destroyed. A missing template does nothing: the action never runs.
void PlayGetRewardAnim(std::string_view coinTemplate, qv::GameObject* parent, qv::Vec2 from, qv::Vec2 to,
                       std::function<void()> action);

// A new instance of the template, last under parent (the scene root when
// none); none for an empty path, a template that cannot be made, or no scene.
qv::GameObject* InstanObj(std::string_view coinTemplate, qv::GameObject* parent = nullptr);

// The colour of an HTML colour text ("#RRGGBB" and the engine's other forms);
// white, with an error line, when it does not parse.
qv::Color HexcolorTofloat(std::string_view text);

// The colour with that alpha; fully transparent black, with an error line,
// when alpha is outside [0, 1].
qv::Color ChangeAlpha(qv::Color color, float alpha);

// Sets one coordinate of the local position, keeping the other.
void SetLocalPositionX(qv::GameObject& target, float x);
void SetLocalPositionY(qv::GameObject& target, float y);

}  // namespace tool
