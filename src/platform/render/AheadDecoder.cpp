#include "platform/render/AheadDecoder.h"

#include <algorithm>

#include "platform/render/TextureCache.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace qv {

void AheadDecoder::For(const GameObject& part) {
  LetGo();
  part_ = &part;
  std::vector<Image*> images;
  part.GetComponentsInChildren(images, true);
  std::vector<const Sprite*> seen;
  for (const Image* image : images) {
    const SpritePtr& sprite = image->sprite;
    // Whether a texture is kept is asked as each is decoded: the copies
    // drawn last let go at the end of the frame that hid the part.
    if (!sprite || !sprite->pixels.onFile()) continue;
    if (std::find(seen.begin(), seen.end(), sprite.get()) != seen.end()) continue;
    seen.push_back(sprite.get());
    pending_.push_back(sprite);
  }
}

void AheadDecoder::AfterFrame(const TextureCache& textures, bool quiet) {
  const GameObject* part = part_.get();
  if (!part) {
    LetGo();
    return;
  }
  if (part->activeInHierarchy()) {
    LetGo();
    part_ = nullptr;
    return;
  }
  while (quiet && !pending_.empty()) {
    const SpritePtr sprite = pending_.back().lock();
    pending_.pop_back();
    if (!sprite || textures.Holds(sprite) || !sprite->pixels.DecodeAhead()) continue;
    decoded_.push_back(sprite);
    return;  // one a frame
  }
}

void AheadDecoder::LetGo() {
  for (const std::weak_ptr<const Sprite>& held : decoded_) {
    if (const SpritePtr sprite = held.lock()) sprite->pixels.DropPrimed();
  }
  decoded_.clear();
  pending_.clear();
}

}  // namespace qv
