#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEvent.h"

namespace qv {

// A horizontal scroll view: a content rectangle wider than the viewport slides
// sideways under the pointer, never past either end. Normalised position 0
// shows the content's left edge, 1 its right edge.
class ScrollRect : public Component, public PointerHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // unset: this object's own rectangle

  UiEvent<> onBeginDrag;
  UiEvent<> onEndDrag;
  UiEvent<float> onValueChanged;  // the new normalised position

  float normalizedPosition() const;
  void SetNormalizedPosition(float position);
  bool isDragging() const { return dragging_; }

  bool AcceptsPointer() const override;
  void OnBeginDrag(Vec2 world) override;
  void OnDrag(Vec2 world) override;
  void OnEndDrag(Vec2 world) override;

 private:
  struct Span {
    float min = 0;
    float max = 0;
  };
  const RectTransform* ViewportRect() const;
  // Horizontal extents in the viewport's own space.
  Span ViewportSpan() const;
  Span ContentSpan() const;
  // Puts the content's left edge at x (viewport space), within the ends.
  void PlaceContentAt(float left);

  bool dragging_ = false;
  float dragPointerStart_ = 0;
  float dragContentStart_ = 0;
};

}  // namespace qv
