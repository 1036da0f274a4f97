/*
 * Hashes the fields that decide how a widget looks, and chains those hashes into a signature for a
 * frame. Look builds the hash of one widget; Start opens a chain and Then extends it by one look,
 * so a chain can be compared at any length.
 */
#include "platform/render/DrawSignature.h"

#include "platform/render/DrawList.h"
#include "platform/render/ParticleBurst.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace qv {

uint64_t DrawSignature::Start(Vec2 outputSize, Color clearColor) {
  DrawSignature signature;
  signature.Add(outputSize);
  signature.Add(clearColor);
  return signature.hash_;
}

// The hash is the whole state, so chaining can resume from a stored value. Order counts: the same
// looks drawn in another order give another signature.
uint64_t DrawSignature::Then(uint64_t signature, uint64_t look) {
  DrawSignature next;
  next.hash_ = signature;
  next.Add(look);
  return next.hash_;
}

void DrawSignature::Add(const void* data, size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  // The product wraps at 64 bits by design. Floats are hashed by their bits, so 0.0 and -0.0
  // differ, which costs at most a needless redraw.
  for (size_t i = 0; i < size; ++i) hash_ = (hash_ ^ bytes[i]) * 1099511628211ull;
}

void DrawSignature::Add(std::string_view s) {
  // The length goes in first, so the end of the string cannot be mistaken for the start of the
  // next field.
  Add(static_cast<int>(s.size()));
  Add(s.data(), s.size());
}

// Every field the renderer's draw calls read for this kind of widget.
uint64_t DrawSignature::Look(const DrawItem& item) {
  DrawSignature look;
  const GameObject& object = item.component->gameObject();
  // The component's address keeps two separate widgets with the same fields apart.
  look.Add(static_cast<const void*>(item.component));
  look.Add(item.alpha);
  look.Add(object.worldPosition());
  look.Add(object.worldScale());
  look.Add(object.worldRotation());
  if (item.rect) {
    look.Add(item.rect->size);
    look.Add(item.rect->pivot);
  }
  switch (item.kind) {
    case DrawItem::Kind::Image: {
      const auto& image = static_cast<const Image&>(*item.component);
      // The serial stands for the picture; its pixels are not hashed, so changing them under the
      // same serial leaves the look as it was.
      look.Add(image.sprite ? image.sprite->serial : uint64_t{0});
      look.Add(image.color);
      look.Add(static_cast<int>(image.fill));
      look.Add(image.fillAmount);
      look.Add(image.fillClockwise);
      look.Add(image.preserveAspect);
      break;
    }
    case DrawItem::Kind::Text: {
      const auto& text = static_cast<const Text&>(*item.component);
      look.Add(std::string_view(text.text));
      look.Add(text.fontSize);
      look.Add(text.color);
      look.Add(static_cast<int>(text.alignment));
      look.Add(static_cast<int>(text.style));
      look.Add(text.outline);
      look.Add(text.outlineColor);
      look.Add(text.outlineWidth);
      look.Add(text.letterSpacing);
      break;
    }
    case DrawItem::Kind::Particles: {
      const auto& burst = static_cast<const ParticleBurst&>(*item.component);
      look.Add(burst.sprite ? burst.sprite->serial : uint64_t{0});
      look.Add(burst.startColor);
      look.Add(burst.endColor);
      look.Add(burst.startSize);
      look.Add(burst.endSize);
      // Velocity is left out because it only affects later frames; colour and size follow from age
      // and lifetime together with the start and end values above.
      look.Add(static_cast<int>(burst.particles().size()));
      for (const auto& particle : burst.particles()) {
        look.Add(particle.position);
        look.Add(particle.age);
        look.Add(particle.lifetime);
      }
      break;
    }
  }
  return look.hash_;
}

}  // namespace qv
