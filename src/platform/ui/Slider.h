#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEvent.h"

namespace qv {

class TypeRegistry;

// A value between a minimum and a maximum, shown by a fill rectangle whose
// width follows it across the slider's own rectangle; pressing or dragging
// along the slider sets the value.
class Slider : public Component, public PointerHandler {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool interactable = true;
  Ref<RectTransform> fillRect;
  UiEvent<float> onValueChanged;

  float value() const { return value_; }
  // The value is kept within min..max; listeners hear of a real change only.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // Where the value sits between min (0) and max (1).
  float normalizedValue() const;

  bool AcceptsPointer() const override;
  void OnPointerPress(Vec2 world) override { OnDrag(world); }
  void OnBeginDrag(Vec2 world) override { OnDrag(world); }
  void OnDrag(Vec2 world) override;
  void OnEndDrag(Vec2 world) override { OnDrag(world); }

 protected:
  // The value as the scene file left it, brought within range.
  void OnCreate() override { SetValueWithoutNotify(value_); }

 private:
  friend void RegisterUiTypes(TypeRegistry& registry);  // the scene files set the value
  void UpdateFill();

  float value_ = 0;
};

}  // namespace qv
