#pragma once

#include <cstdint>
#include <string_view>

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"

namespace qv {

struct DrawItem;

// Fingerprints of what is drawn. The look of a widget takes in every field its
// draw reads (its object, the object's place, scale, turn and rectangle, the
// alpha it gets from above, the widget's own fields, its picture by serial),
// so two widgets of equal looks draw the same pixels; a frame's signature
// chains its output size, clear colour and the looks in drawing order. A
// window whose signature has not moved since its last present skips drawing
// altogether, and the static layer holds a leading run of looks. Reading
// fields instead of raising flags in setters keeps it right for game code
// that writes a widget's public fields directly, at the cost of one walk per
// frame (no allocation, no drawing).
class DrawSignature {
 public:
  static uint64_t Look(const DrawItem& item);
  // The signature of an empty frame of this size and clear colour.
  static uint64_t Start(Vec2 outputSize, Color clearColor);
  // The signature after one more widget of this look is drawn.
  static uint64_t Then(uint64_t signature, uint64_t look);

 private:
  void Add(const void* data, size_t size);
  void Add(float v) { Add(&v, sizeof v); }
  void Add(int v) { Add(&v, sizeof v); }
  void Add(uint64_t v) { Add(&v, sizeof v); }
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
