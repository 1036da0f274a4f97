#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

#include "platform/render/SdlHandles.h"

namespace qv {

// Rasterised text blocks, kept for reuse while they are drawn: a block not
// drawn for a while goes (a counter's passing values, a closed panel's
// labels), and the cache is bounded, the block used least recently going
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

  explicit TextCache(size_t capacity = 256) : capacity_(capacity) {}

  // The block under the key, marked as used in this frame; null when absent.
  const Block* Find(const std::string& key);
  const Block& Insert(const std::string& key, Block block);
  // Ends a drawn frame: forgets the blocks not used in the last kIdleFrames.
  void EndFrame();
  size_t size() const { return entries_.size(); }
  void Clear() {
    entries_.clear();
    order_.clear();
  }

 private:
  struct Entry {
    std::string key;
    Block block;
    uint64_t usedInFrame = 0;
  };
  using Order = std::list<Entry>;
  size_t capacity_;
  uint64_t frame_ = 0;
  Order order_;  // most recently used first
  std::unordered_map<std::string, Order::iterator> entries_;
};

}  // namespace qv
