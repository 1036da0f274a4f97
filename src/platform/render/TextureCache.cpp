/*
 * Turns sprites into SDL textures and keeps them between frames under the sprite's address: one
 * full-size texture, and copies scaled to the sizes drawn. Get, GetSized and Held hand out raw
 * pointers the cache still owns, and stamp what they return with frame_. DropUnused closes the
 * frame: it frees what the stamps show to be idle, then advances frame_, so a raw pointer must not
 * be kept past it. For a new size, CopySource picks where the pixels come from, and Scaled and
 * ScaledFrom make the copy.
 */
#include "platform/render/TextureCache.h"

#include <iterator>

namespace qv {

TextureCache::Entry* TextureCache::Find(const SpritePtr& sprite) {
  auto it = entries_.find(sprite.get());
  // An address can come back for a new sprite once the old one is gone.
  return it != entries_.end() && it->second.sprite.lock() == sprite ? &it->second : nullptr;
}

// A stale entry at a reused address is overwritten whole, which lets go of the old sprite's
// textures and its frame marks.
TextureCache::Entry& TextureCache::EntryOf(const SpritePtr& sprite) {
  if (Entry* known = Find(sprite)) return *known;
  Entry& entry = entries_[sprite.get()];
  entry = Entry{sprite, nullptr, false, {}, 0, std::nullopt};
  return entry;
}

TextureCache::Entry* TextureCache::WithSource(const SpritePtr& sprite) {
  Entry* entry = Find(sprite);
  if (!entry || !entry->texture) {
    TexturePtr texture = Upload(*sprite);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    // Reached only once the upload has worked, so a failure adds no entry. A known entry keeps its
    // scaled copies.
    entry = &EntryOf(sprite);
    entry->texture = std::move(texture);
  }
  entry->sourceUsedInFrame = frame_;
  return entry;
}

TexturePtr TextureCache::Upload(const Sprite& sprite) const {
  if (texturesReadable_ && sprite.pixels.onFile()) {
    // The file is decoded straight into the locked texture, with no surface in between; if
    // decoding fails, the texture is dropped.
    TexturePtr texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, sprite.width(),
                                         sprite.height()));
    void* pixels = nullptr;
    int pitch = 0;
    if (!texture || SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) != 0) return nullptr;
    const bool decoded = sprite.pixels.DecodeInto(pixels, pitch);
    SDL_UnlockTexture(texture.get());
    return decoded ? std::move(texture) : nullptr;
  }
  SDL_Surface* surface = sprite.pixels.get();
  return surface ? Upload(*renderer_, *surface, texturesReadable_) : nullptr;
}

TexturePtr TextureCache::Upload(SDL_Renderer& renderer, SDL_Surface& surface, bool readable) {
  const uint32_t format = surface.format->format;
  // Scaled and the renderer's direct blending lock a texture to read it back, which needs
  // streaming access. Surfaces in other formats go through SDL's own conversion.
  if (!readable || (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_ABGR8888)) {
    return TexturePtr(SDL_CreateTextureFromSurface(&renderer, &surface));
  }
  TexturePtr texture(SDL_CreateTexture(&renderer, format, SDL_TEXTUREACCESS_STREAMING, surface.w, surface.h));
  if (!texture || SDL_UpdateTexture(texture.get(), nullptr, surface.pixels, surface.pitch) != 0) return nullptr;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return texture;
}

SDL_Texture* TextureCache::Get(const SpritePtr& sprite) {
  if (!sprite || sprite->pixels.empty()) return nullptr;
  Entry* entry = WithSource(sprite);
  return entry ? entry->texture.get() : nullptr;
}

// A 200x100 sprite asked at 200x100 gets its full-size texture; at 100x50 it gets a copy, made on
// the first request and found again on later ones. Null makes DrawQuad fall back to the full-size
// texture.
SDL_Texture* TextureCache::GetSized(const SpritePtr& sprite, int width, int height) {
  if (!sprite || sprite->pixels.empty() || width <= 0 || height <= 0) return nullptr;
  if (width == sprite->width() && height == sprite->height()) return Get(sprite);
  if (Entry* known = Find(sprite)) {
    for (Sized& sized : known->sized) {
      if (sized.width != width || sized.height != height) continue;
      sized.usedInFrame = frame_;
      return sized.texture.get();
    }
  }
  Entry* entry = CopySource(sprite);
  if (!entry) return nullptr;
  TexturePtr texture = Scaled(*sprite, entry->texture.get(), width, height);
  if (!texture) return nullptr;
  ++sizedMade_;
  // Set after CopySource has consulted Resizing, so a first copy does not count as resizing, but
  // another new size within kSourceIdleFrames does. The mark outlives the copies themselves, which
  // may last a single frame.
  entry->sizedMadeInFrame = frame_;
  SDL_Texture* raw = texture.get();
  entry->sized.push_back(Sized{width, height, std::move(texture), frame_});
  return raw;
}

bool TextureCache::Resizing(const SpritePtr& sprite) const {
  const auto it = entries_.find(sprite.get());
  if (it == entries_.end() || it->second.sprite.lock() != sprite) return false;
  const std::optional<uint64_t>& made = it->second.sizedMadeInFrame;
  return made && frame_ - *made < kSourceIdleFrames;
}

bool TextureCache::Holds(const SpritePtr& sprite) const {
  const auto it = entries_.find(sprite.get());
  // An entry can be empty, as CopySource may add one before a scaling that then fails, so being in
  // the map is not enough.
  return it != entries_.end() && it->second.sprite.lock() == sprite &&
         (it->second.texture || !it->second.sized.empty());
}

// The adopted mark keeps DropUnused from freeing the texture as idle, though it still goes with
// its sprite. The weak pointer lets the caller notice that without owning it.
std::weak_ptr<SDL_Texture> TextureCache::Adopt(const SpritePtr& sprite, TexturePtr texture) {
  Entry& entry = EntryOf(sprite);
  entry.texture = std::move(texture);
  entry.adopted = true;
  entry.sourceUsedInFrame = frame_;
  return entry.texture;
}

// Never decodes, uploads or scales: a size not already here gives null. A hit counts as use, so it
// survives the end of this frame.
SDL_Texture* TextureCache::Held(const SpritePtr& sprite, int width, int height) {
  Entry* entry = sprite ? Find(sprite) : nullptr;
  if (!entry) return nullptr;
  if (width == sprite->width() && height == sprite->height()) {
    if (entry->texture) entry->sourceUsedInFrame = frame_;
    return entry->texture.get();
  }
  for (Sized& sized : entry->sized) {
    if (sized.width != width || sized.height != height) continue;
    sized.usedInFrame = frame_;
    return sized.texture.get();
  }
  return nullptr;
}

TextureCache::Entry* TextureCache::CopySource(const SpritePtr& sprite) {
  Entry* known = Find(sprite);
  // Going through WithSource also stamps the texture as used, which keeps it while copies are
  // still being made from it.
  if (known && known->texture) return WithSource(sprite);
  // A picture on file whose size keeps changing (a panel scaling in) keeps
  // its full-size texture to scale from; one asked at a new size only now
  // and then is decoded for that copy alone, which is all it then keeps.
  // A picture whose pixels are in memory (a screenshot) is scaled from them.
  const bool resizing = Resizing(sprite);
  // The order matters: DecodeAhead is tried only when no pixels are in memory and the size is not
  // changing. The entry returned here may have no texture, and Scaled then reads the sprite's
  // pixels instead.
  if (sprite->pixels.primed() || sprite->pixels.decoded() || (!resizing && sprite->pixels.DecodeAhead())) {
    return &EntryOf(sprite);
  }
  return WithSource(sprite);
}

TexturePtr TextureCache::Scaled(const Sprite& sprite, SDL_Texture* texture, int width, int height) const {
  if (sprite.pixels.decoded()) return ScaledFrom(*sprite.pixels.get(), width, height);
  if (const RgbaPicture* primed = sprite.pixels.primed()) {
    TexturePtr scaled =
        ScaledFromRgba(primed->bytes.data(), primed->width, primed->height, primed->width * 4, width, height);
    sprite.pixels.DropPrimed();  // the file still has them, should the full size be drawn
    return scaled;
  }
  if (!texture) return nullptr;
  // The texture holds the only copy: its own pixels are the source.
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return nullptr;
  TexturePtr scaled = ScaledFromRgba(pixels, sprite.width(), sprite.height(), pitch, width, height);
  SDL_UnlockTexture(texture);
  return scaled;
}

TexturePtr TextureCache::ScaledFromRgba(const void* pixels, int sourceWidth, int sourceHeight, int pitch, int width,
                                        int height) const {
  // Only read through the view: the blit's source.
  const SurfacePtr view(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<void*>(pixels), sourceWidth, sourceHeight, 32,
                                                           pitch, SDL_PIXELFORMAT_RGBA32));
  // The view borrows the caller's memory and is gone on return, before Scaled unlocks the texture
  // or drops the primed pixels.
  return view ? ScaledFrom(*view, width, height) : nullptr;
}

TexturePtr TextureCache::ScaledFrom(SDL_Surface& source, int width, int height) const {
  // A readable texture takes the scaled pixels straight into its own memory;
  // otherwise they are scaled into a surface and uploaded from it.
  TexturePtr texture;
  SurfacePtr scaled;
  SDL_Surface* target = nullptr;
  if (texturesReadable_) {
    texture.reset(SDL_CreateTexture(renderer_, source.format->format, SDL_TEXTUREACCESS_STREAMING, width, height));
    void* pixels = nullptr;
    int pitch = 0;
    if (!texture || SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) != 0) return nullptr;
    // This surface is only a window on the locked texture, so the blit below writes the texture
    // itself. It must not be used after the unlock.
    scaled.reset(SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, source.format->format));
  } else {
    scaled.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, source.format->format));
  }
  target = scaled.get();
  // A plain copy of the pixels, alpha included; blending happens at the draw.
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  SDL_GetSurfaceBlendMode(&source, &mode);
  SDL_SetSurfaceBlendMode(&source, SDL_BLENDMODE_NONE);
  const bool copied = target && SDL_BlitScaled(&source, nullptr, target, nullptr) == 0;
  // The source may be the sprite's own surface, shared with other users, so its blend mode is put
  // back even when the blit failed.
  SDL_SetSurfaceBlendMode(&source, mode);
  // The unlock comes before the failure check, so a texture is never left locked, and it also
  // hands the written pixels to SDL.
  if (texture) {
    SDL_UnlockTexture(texture.get());
  } else if (copied) {
    texture.reset(SDL_CreateTextureFromSurface(renderer_, target));
  }
  if (!copied || !texture) return nullptr;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return texture;
}

size_t TextureCache::sourcesHeld() const {
  size_t count = 0;
  for (const auto& [sprite, entry] : entries_) count += entry.texture != nullptr;
  return count;
}

size_t TextureCache::sizedCount() const {
  size_t count = 0;
  for (const auto& [sprite, entry] : entries_) count += entry.sized.size();
  return count;
}

void TextureCache::DropGone() {
  std::erase_if(entries_, [](const auto& kept) { return kept.second.sprite.expired(); });
}

void TextureCache::DropUnused() {
  // Must come first: the loop below follows the raw sprite addresses used as keys, which are valid
  // only while the sprites live.
  DropGone();
  for (auto& [sprite, entry] : entries_) {
    // A copy last drawn in frame 7 survives the call that ends frame 7 and goes at the one that
    // ends frame 8.
    std::erase_if(entry.sized, [this](const Sized& sized) { return sized.usedInFrame != frame_; });
    // Drawn only through copies of other sizes for a while: the full-size
    // texture goes while its file can give the pixels again.
    if (entry.texture && !entry.adopted && !entry.sized.empty() &&
        frame_ - entry.sourceUsedInFrame >= kSourceIdleFrames && sprite->pixels.onFile()) {
      // Since unused copies were erased just above, this happens only to a picture with a copy
      // used in this very frame. WithSource uploads the full size again if it is needed.
      entry.texture.reset();
    }
  }
  // Advanced last, because the comparisons above need the number of the frame just drawn.
  ++frame_;
}

}  // namespace qv
