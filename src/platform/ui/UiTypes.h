#pragma once

namespace qv {

class TypeRegistry;

// Registers the widgets (and the particle burst) with their scene-file fields:
// RectTransform, Image, Text, Button, CanvasGroup, ScrollRect, Slider,
// ParticleBurst, and the enums Image::Fill, Text::Align and Text::Style.
void RegisterUiTypes(TypeRegistry& registry);

}  // namespace qv
