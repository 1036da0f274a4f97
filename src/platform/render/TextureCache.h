#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/render/SdlHandles.h"
#include "platform/render/Sprite.h"

namespace qv {

// The textures of sprites, uploaded on first draw and dropped once the sprite
// itself is gone. With a renderer whose textures can be read back (the
// software one), a picture still on file is decoded straight into its
// texture, which is then the only copy of its pixels; other renderers upload
// from the sprite's decoded surface. A picture on file drawn at another size
// is decoded for that copy alone, unless its size keeps changing.
class TextureCache {
 public:
  TextureCache(SDL_Renderer& renderer, bool texturesReadable)
      : renderer_(&renderer), texturesReadable_(texturesReadable) {}

  // Null when the sprite has no pixels or the upload fails.
  SDL_Texture* Get(const SpritePtr& sprite);
  // The sprite's picture at exactly width x height pixels, so that drawing it
  // copies pixels instead of scaling them again on every frame (the software
  // renderer's dearest step). A size not drawn in the last frame is dropped,
  // so animations that change sizes keep nothing.
  SDL_Texture* GetSized(const SpritePtr& sprite, int width, int height);
  // The sprite's picture at width x height pixels if a texture of that size
  // is kept (its own at its own size), marked as drawn; null, making
  // nothing, otherwise.
  SDL_Texture* Held(const SpritePtr& sprite, int width, int height);
  // A texture holding a copy of the surface's pixels that the program can
  // read (streaming, in the surface's format when it is one of the 32-bit
  // ones with alpha); on a renderer whose textures cannot be read, the
  // renderer's own upload.
  static TexturePtr Upload(SDL_Renderer& renderer, SDL_Surface& surface, bool readable);
  // Whether any texture of the sprite is kept, at its own size or another.
  bool Holds(const SpritePtr& sprite) const;
  // Whether the sprite's drawn size keeps changing (a panel scaling in or
  // out): copies at other sizes were made for it lately.
  bool Resizing(const SpritePtr& sprite) const;
  // Takes the texture as the sprite's picture at its own size, its only copy:
  // kept, never let go, for as long as the sprite lives (a captured frame).
  // Returns a handle that reads it while it is kept.
  std::weak_ptr<SDL_Texture> Adopt(const SpritePtr& sprite, TexturePtr texture);
  // Forgets the textures of sprites nobody holds any more, the sizes not
  // asked for since the last call, and the full-size texture of a picture on
  // file drawn only at other sizes for a while (made again from the file
  // when it is needed). Called once a frame.
  void DropUnused();
  // Drops the textures of pictures that are gone.
  void DropGone();
  // Forgets every texture (the renderer lost them); each is made again, from
  // its sprite, when next drawn.
  void Clear() { entries_.clear(); }
  size_t size() const { return entries_.size(); }
  bool texturesReadable() const { return texturesReadable_; }
  // How many pictures hold their full-size texture.
  size_t sourcesHeld() const;
  // How many pictures are kept at a size of their own, and how many such
  // copies were made in all.
  size_t sizedCount() const;
  int64_t sizedMade() const { return sizedMade_; }

 private:
  struct Sized {
    int width = 0;
    int height = 0;
    TexturePtr texture;
    uint64_t usedInFrame = 0;
  };
  struct Entry {
    std::weak_ptr<const Sprite> sprite;
    // The picture at its own size; let go while only its sized copies are
    // drawn, unless adopted. Shared only with the adopter's weak handle.
    std::shared_ptr<SDL_Texture> texture;
    bool adopted = false;
    std::vector<Sized> sized;
    uint64_t sourceUsedInFrame = 0;            // the texture last drawn or scaled from
    std::optional<uint64_t> sizedMadeInFrame;  // the last copy of another size made
  };
  // Drawn frames after which a picture drawn only at other sizes lets go of
  // its full-size texture (see DropUnused).
  static constexpr uint64_t kSourceIdleFrames = 30;

  Entry* Find(const SpritePtr& sprite);
  // The sprite's entry, made without a texture when it has none.
  Entry& EntryOf(const SpritePtr& sprite);
  // The entry a new copy of another size is scaled from: with the full-size
  // texture, or with the pixels decoded ahead for it.
  Entry* CopySource(const SpritePtr& sprite);
  // The sprite's entry with its full-size texture, uploading it if needed.
  Entry* WithSource(const SpritePtr& sprite);
  TexturePtr Upload(const Sprite& sprite) const;
  // From the sprite's pixels in memory or decoded ahead, else from its
  // full-size texture (null only when the pixels were decoded ahead).
  TexturePtr Scaled(const Sprite& sprite, SDL_Texture* texture, int width, int height) const;
  // RGBA32 rows `pitch` bytes apart, seen as a surface for ScaledFrom.
  TexturePtr ScaledFromRgba(const void* pixels, int sourceWidth, int sourceHeight, int pitch, int width,
                            int height) const;
  TexturePtr ScaledFrom(SDL_Surface& source, int width, int height) const;

  SDL_Renderer* renderer_;
  bool texturesReadable_;
  std::unordered_map<const Sprite*, Entry> entries_;
  uint64_t frame_ = 0;
  int64_t sizedMade_ = 0;
};

}  // namespace qv
