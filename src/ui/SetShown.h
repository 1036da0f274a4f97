#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

// Shows or hides a scene object, or the object a widget sits on; an unset
// reference is left alone, as panels treat every part the scene may omit.
inline void SetShown(const qv::Ref<qv::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

template <class Widget>
void SetShown(const qv::Ref<Widget>& widget, bool shown) {
  if (widget) widget->gameObject().SetActive(shown);
}
