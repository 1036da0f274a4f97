#pragma once

#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/render/SdlHandles.h"

namespace qv {

// Rasterised text blocks, kept for reuse while they are drawn: a block not
// drawn for a while goes (a counter's passing values, a closed panel's
// labels), as do the least recently drawn once those not drawn hold too many
// pixels, and the cache is bounded, the block used least recently going
// first.
class TextCache {
 public:
  struct Block {
    TexturePtr fill;
    TexturePtr outline;  // null without an outline
    int width = 0;       // the fill block in pixels
    int height = 0;
    int outlineWidth = 0;
  };

  // Drawn frames after which a block not drawn in any of them is forgotten.
  static constexpr uint64_t kIdleFrames = 30;
  // Bytes of pixels the blocks not drawn in the last frame may keep between
  // them; past it the least recently drawn go at once (a counter passing a
  // hundred values keeps only its last few).
  static constexpr size_t kIdleBytes = 256 * 1024;

  explicit TextCache(size_t capacity = 256) : capacity_(capacity) {}

  // The block under the key, marked as used in this frame; null when absent.
  const Block* Find(const std::string& key);
  const Block& Insert(const std::string& key, Block block);
  // The block under the key, out of the cache and now the caller's; none when absent.
  std::optional<Block> Take(const std::string& key);
  // Ends a drawn frame: forgets the blocks not used in the last kIdleFrames,
  // and the least recently used of the rest past kIdleBytes.
  void EndFrame();
  size_t size() const { return entries_.size(); }
  void Clear() {
    entries_.clear();
    order_.clear();
    bytes_ = 0;
    bytesThisFrame_ = 0;
  }

 private:
  struct Entry {
    std::string key;
    Block block;
    uint64_t usedInFrame = 0;
    size_t bytes = 0;  // of the block's pixels
  };

  using Order = std::list<Entry>;
  void Forget(Order::iterator entry);
  size_t capacity_;
  uint64_t frame_ = 0;
  Order order_;  // most recently used first
  std::unordered_map<std::string, Order::iterator> entries_;
  size_t bytes_ = 0;           // of every block kept
  size_t bytesThisFrame_ = 0;  // of the blocks used in this frame
};

}  // namespace qv
