#pragma once

namespace qv {

class GameObject;

// A component that can shut the pointer out of the widgets at and under its
// object: while it is shut, their buttons, sliders and scroll views ignore
// presses and releases. The widgets still catch the pointer, so nothing
// under them takes it instead.
class PointerGate {
 public:
  virtual bool PointerOpen() const = 0;

  // False when a gate on the object or above it is shut.
  static bool OpenAt(const GameObject& object);

 protected:
  ~PointerGate() = default;
};

}  // namespace qv
