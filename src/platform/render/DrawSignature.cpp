#include "platform/render/DrawSignature.h"

#include "platform/render/ParticleBurst.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace qv {

uint64_t DrawSignature::Of(const GameObject& root, Vec2 outputSize, Color clearColor) {
  DrawSignature signature;
  signature.Add(outputSize);
  signature.Add(clearColor);
  signature.Tree(root, 1);
  return signature.hash_;
}

void DrawSignature::Add(const void* data, size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) hash_ = (hash_ ^ bytes[i]) * 1099511628211ull;
}

void DrawSignature::Add(std::string_view s) {
  Add(static_cast<int>(s.size()));
  Add(s.data(), s.size());
}

// Mirrors Renderer::DrawTree: what that walk skips adds nothing here, and
// every field the draw calls read is added, each object marked so that the
// same fields on different objects do not cancel out.
void DrawSignature::Tree(const GameObject& object, float alpha) {
  if (!object.activeInHierarchy()) return;
  if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->enabled()) alpha *= group->alpha;
  if (alpha <= 0) return;
  Add(static_cast<const void*>(&object));
  Add(alpha);
  Add(object.worldPosition());
  Add(object.worldScale());
  Add(object.worldRotation());
  const auto* rect = object.GetComponent<RectTransform>();
  if (rect) {
    Add(rect->size);
    Add(rect->pivot);
  }
  for (const auto& component : object.components()) {
    if (!component->IsActiveAndEnabled()) continue;
    if (const auto* image = dynamic_cast<const Image*>(component.get())) {
      if (!rect) continue;
      Add(static_cast<const void*>(image));
      Add(static_cast<const void*>(image->sprite.get()));
      Add(image->color);
      Add(static_cast<int>(image->fill));
      Add(image->fillAmount);
      Add(image->fillClockwise);
      Add(image->preserveAspect);
    } else if (const auto* text = dynamic_cast<const Text*>(component.get())) {
      if (!rect) continue;
      Add(static_cast<const void*>(text));
      Add(std::string_view(text->text));
      Add(text->fontSize);
      Add(text->color);
      Add(static_cast<int>(text->alignment));
      Add(static_cast<int>(text->style));
      Add(text->outline);
      Add(text->outlineColor);
      Add(text->outlineWidth);
      Add(text->letterSpacing);
    } else if (const auto* burst = dynamic_cast<const ParticleBurst*>(component.get())) {
      Add(static_cast<const void*>(burst));
      Add(static_cast<const void*>(burst->sprite.get()));
      Add(burst->startColor);
      Add(burst->endColor);
      Add(burst->startSize);
      Add(burst->endSize);
      Add(static_cast<int>(burst->particles().size()));
      for (const auto& particle : burst->particles()) {
        Add(particle.position);
        Add(particle.age);
        Add(particle.lifetime);
      }
    }
  }
  for (const auto& child : object.children()) Tree(*child, alpha);
}

}  // namespace qv
