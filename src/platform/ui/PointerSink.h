#pragma once

namespace qv {

class GameObject;

// A component that keeps a press landing at or under its object to the
// widgets there: from that press to its release, code that reads the
// pointer directly (qv::Input: the board's aim, a counter skipped by a tap)
// sees no pointer, as a phone's ad on top of the game keeps its touches.
class PointerSink {
 public:
  // True when an enabled sink is on the object or above it.
  static bool At(const GameObject& object);

 protected:
  ~PointerSink() = default;
};

}  // namespace qv
