#pragma once

#include <unordered_map>

#include "platform/render/SdlHandles.h"
#include "platform/render/Sprite.h"

namespace qv {

// The textures of sprites, uploaded on first draw and dropped once the sprite
// itself is gone.
class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer& renderer) : renderer_(&renderer) {}

  // Null when the sprite has no pixels or the upload fails.
  SDL_Texture* Get(const SpritePtr& sprite);
  // Forgets the textures of sprites nobody holds any more.
  void DropUnused();
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::weak_ptr<const Sprite> sprite;
    TexturePtr texture;
  };
  SDL_Renderer* renderer_;
  std::unordered_map<const Sprite*, Entry> entries_;
};

}  // namespace qv
