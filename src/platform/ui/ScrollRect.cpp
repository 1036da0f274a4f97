/*
 * Slides the content sideways, comparing it with the viewport as spans along x in the viewport's
 * own space. Drags and SetNormalizedPosition both end in PlaceContentAt, which limits the left
 * edge, moves the object and reports a changed position. OnBeginDrag records the starting points,
 * and without it OnDrag and OnEndDrag do nothing.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>

#include "platform/scene/GameObject.h"

namespace qv {

const RectTransform* ScrollRect::ViewportRect() const {
  if (viewport) return viewport.get();
  return gameObject().GetComponent<RectTransform>();
}

ScrollRect::Span ScrollRect::ViewportSpan() const {
  const RectTransform* view = ViewportRect();
  if (!view) return {};
  const Rect r = view->LocalRect();
  return {r.x, r.x + r.w};
}

ScrollRect::Span ScrollRect::ContentSpan() const {
  const RectTransform* view = ViewportRect();
  if (!content || !view) return {};
  const GameObject& from = content->gameObject();
  const GameObject& to = view->gameObject();
  const Rect r = content->LocalRect();
  // Starts inside out so the first corner sets both ends. All four corners are needed, as under
  // rotation any of them may be the outermost.
  Span span{1e30f, -1e30f};
  for (Vec2 corner : {Vec2{r.x, r.y}, Vec2{r.x + r.w, r.y}, Vec2{r.x, r.y + r.h}, Vec2{r.x + r.w, r.y + r.h}}) {
    const float x = to.WorldToLocal(from.LocalToWorld(corner)).x;
    span.min = std::min(span.min, x);
    span.max = std::max(span.max, x);
  }
  return span;
}

float ScrollRect::normalizedPosition() const {
  const Span view = ViewportSpan();
  const Span body = ContentSpan();
  const float range = (body.max - body.min) - (view.max - view.min);
  if (range <= 0) return 0;
  return std::clamp((view.min - body.min) / range, 0.0f, 1.0f);
}

void ScrollRect::PlaceContentAt(float left) {
  const RectTransform* view = ViewportRect();
  if (!content || !view) return;
  const Span viewSpan = ViewportSpan();
  const Span body = ContentSpan();
  const float range = (body.max - body.min) - (viewSpan.max - viewSpan.min);
  if (range <= 0) return;
  // With content 300 wide in a view from 0 to 100, the range is 200 and the left edge stays
  // between -200 and 0; at -50 the position is 0.25.
  left = std::clamp(left, viewSpan.min - range, viewSpan.min);
  const float before = normalizedPosition();
  const GameObject& space = view->gameObject();
  // Subtracting two mapped points turns a viewport distance into a world one, without the
  // viewport's own position.
  const Vec2 shift = space.LocalToWorld({left - body.min, 0}) - space.LocalToWorld({0, 0});
  GameObject& moved = content->gameObject();
  moved.SetWorldPosition(moved.worldPosition() + shift);
  const float after = normalizedPosition();
  if (after != before) onValueChanged.Invoke(after);
}

void ScrollRect::SetNormalizedPosition(float position) {
  const Span view = ViewportSpan();
  const Span body = ContentSpan();
  const float range = (body.max - body.min) - (view.max - view.min);
  PlaceContentAt(view.min - std::clamp(position, 0.0f, 1.0f) * range);
}

bool ScrollRect::AcceptsPointer() const { return IsActiveAndEnabled() && content; }

void ScrollRect::OnBeginDrag(Vec2 world) {
  const RectTransform* view = ViewportRect();
  if (!view) return;
  dragging_ = true;
  dragPointerStart_ = view->gameObject().WorldToLocal(world).x;
  dragContentStart_ = ContentSpan().min;
  onBeginDrag.Invoke();
}

void ScrollRect::OnDrag(Vec2 world) {
  const RectTransform* view = ViewportRect();
  if (!dragging_ || !view) return;
  const float pointer = view->gameObject().WorldToLocal(world).x;
  // Measured from the start of the drag, so a pointer that overshot an end must come back before
  // the content moves again.
  PlaceContentAt(dragContentStart_ + (pointer - dragPointerStart_));
}

void ScrollRect::OnEndDrag(Vec2 world) {
  if (!dragging_) return;
  // Must run before the flag is cleared, or OnDrag would ignore the release point.
  OnDrag(world);
  dragging_ = false;
  onEndDrag.Invoke();
}

}  // namespace qv
