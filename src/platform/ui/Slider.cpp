/*
 * Turns a pointer position along the slider into a value within the limits, and the value into the
 * width of the fill.
 */
#include "platform/ui/Slider.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace qv {

void Slider::SetValueWithoutNotify(float value) {
  // Sorted because std::clamp needs low no greater than high, while the limits may be given in
  // reverse.
  const float low = std::min(minValue, maxValue);
  const float high = std::max(minValue, maxValue);
  value_ = std::clamp(value, low, high);
  UpdateFill();
}

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueWithoutNotify(value);
  if (value_ != before) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  const float span = maxValue - minValue;
  // Reversed limits work too: from 10 to 0, a value of 5 gives -5 / -10 = 0.5.
  return span != 0 ? std::clamp((value_ - minValue) / span, 0.0f, 1.0f) : 0;
}

void Slider::UpdateFill() {
  const auto* track = gameObject().GetComponent<RectTransform>();
  if (!fillRect || !track) return;
  fillRect->size.x = track->size.x * normalizedValue();
}

bool Slider::AcceptsPointer() const {
  return interactable && IsActiveAndEnabled() && CanvasGroup::InteractableAt(gameObject());
}

void Slider::OnDrag(Vec2 world) {
  const auto* track = gameObject().GetComponent<RectTransform>();
  // Also keeps the division by the width below from dividing by zero.
  if (!track || track->size.x <= 0) return;
  const Rect r = track->LocalRect();
  const float t = std::clamp((gameObject().WorldToLocal(world).x - r.x) / r.w, 0.0f, 1.0f);
  SetValue(minValue + t * (maxValue - minValue));
}

}  // namespace qv
