#pragma once

#include <list>
#include <string>
#include <unordered_map>

#include "platform/render/SdlHandles.h"

namespace qv {

// Rasterised text blocks, kept for reuse and bounded: the block used least
// recently goes first.
class TextCache {
 public:
  struct Block {
    TexturePtr fill;
    TexturePtr outline;  // null without an outline
    int width = 0;       // the fill block in pixels
    int height = 0;
    int outlineWidth = 0;
  };

  explicit TextCache(size_t capacity = 256) : capacity_(capacity) {}

  // The block under the key, marked as just used; null when absent.
  const Block* Find(const std::string& key);
  const Block& Insert(const std::string& key, Block block);
  size_t size() const { return entries_.size(); }
  void Clear() {
    entries_.clear();
    order_.clear();
  }

 private:
  using Order = std::list<std::pair<std::string, Block>>;
  size_t capacity_;
  Order order_;  // most recently used first
  std::unordered_map<std::string, Order::iterator> entries_;
};

}  // namespace qv
