#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qv {

class Component;
class GameObject;
class RectTransform;

// One widget drawn in a frame.
struct DrawItem {
  enum class Kind { Image, Text, Particles };
  Kind kind;
  const Component* component;  // an Image, a Text or a ParticleBurst, as the kind says
  const RectTransform* rect;   // the object's; null for particles
  float alpha;                 // the groups' alpha multiplied down the tree
  uint64_t look;               // DrawSignature::Look of it: equal looks draw equal pixels
};

// What a frame of the scene draws, in drawing order: the walk depth first in
// sibling order, skipping inactive objects and disabled widgets, with group
// alpha multiplied down the tree. Made once a frame into storage kept from
// frame to frame, so the redraw decision, the static layer and the drawing
// read one walk and steady frames allocate nothing.
class DrawList {
 public:
  void Collect(const GameObject& root);
  const std::vector<DrawItem>& items() const { return items_; }

 private:
  void Tree(const GameObject& object, float alpha);

  std::vector<DrawItem> items_;
};

}  // namespace qv
