#pragma once

#include <cstdint>
#include <string_view>

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"

namespace qv {

class GameObject;

// A fingerprint of everything a frame of the scene would show: the walk the
// renderer makes (active objects, group alpha, sibling order) and every field
// it reads to draw an image, a text or a particle. Two scenes with the same
// signature draw the same pixels, so a window whose signature has not moved
// since its last present can skip drawing altogether. Reading fields instead
// of raising flags in setters keeps it right for game code that writes a
// widget's public fields directly, at the cost of one walk per frame (no
// allocation, no drawing).
class DrawSignature {
 public:
  // The signature of the tree drawn from `root` into an output of this size
  // over this clear colour.
  static uint64_t Of(const GameObject& root, Vec2 outputSize, Color clearColor);

 private:
  void Tree(const GameObject& object, float alpha);
  void Add(const void* data, size_t size);
  void Add(float v) { Add(&v, sizeof v); }
  void Add(int v) { Add(&v, sizeof v); }
  void Add(bool v) { Add(v ? 1 : 0); }
  void Add(const void* pointer) { Add(&pointer, sizeof pointer); }
  void Add(Vec2 v) {
    Add(v.x);
    Add(v.y);
  }
  void Add(Color c) {
    Add(c.r);
    Add(c.g);
    Add(c.b);
    Add(c.a);
  }
  void Add(std::string_view s);

  uint64_t hash_ = 14695981039346656037ull;  // FNV-1a
};

}  // namespace qv
