#include "platform/render/TextureCache.h"

#include <iterator>

namespace qv {

SDL_Texture* TextureCache::Get(const SpritePtr& sprite) {
  if (!sprite || !sprite->pixels) return nullptr;
  auto it = entries_.find(sprite.get());
  // An address can come back for a new sprite once the old one is gone.
  if (it != entries_.end() && it->second.sprite.lock() == sprite) return it->second.texture.get();
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, sprite->pixels.get()));
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_Texture* raw = texture.get();
  entries_[sprite.get()] = Entry{sprite, std::move(texture)};
  return raw;
}

void TextureCache::DropUnused() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    it = it->second.sprite.expired() ? entries_.erase(it) : std::next(it);
  }
}

}  // namespace qv
