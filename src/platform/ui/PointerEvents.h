#pragma once

#include "platform/math/Vec2.h"
#include "platform/scene/Ref.h"

namespace qv {

class Button;
class Component;
class GameObject;
class Input;
class PointerHandler;
class Scene;

// Turns the primary pointer into widget events, once per step before the
// per-frame calls. A press goes to the button and to the scroll view or
// slider at or above the widget hit; moving past a small threshold starts a
// drag on the latter (and cancels the click); a release over the button that
// was pressed clicks it.
class PointerEvents {
 public:
  // How far, in design units, the pointer moves before a press becomes a drag.
  static constexpr float kDragThreshold = 10;

  // True when this step's pointer belongs to a PointerSink: its press landed
  // on one, and this step is that press's, one while it is held, or its
  // release. The loop then withholds the pointer from the rest of the step.
  bool Step(Scene& scene, const Input& input);

 private:
  PointerHandler* handler() const;
  void Press(Scene& scene, Vec2 world);
  void Move(Vec2 world);
  void Release(Scene& scene, Vec2 world);

  Ref<Button> pressedButton_;
  Ref<Component> handler_;
  Vec2 pressWorld_;
  bool dragging_ = false;
  bool sunk_ = false;  // the held press landed on a PointerSink
};

}  // namespace qv
