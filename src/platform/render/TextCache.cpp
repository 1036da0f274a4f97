#include "platform/render/TextCache.h"

namespace qv {

const TextCache::Block* TextCache::Find(const std::string& key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  order_.splice(order_.begin(), order_, it->second);
  it->second->usedInFrame = frame_;
  return &it->second->block;
}

const TextCache::Block& TextCache::Insert(const std::string& key, Block block) {
  if (auto it = entries_.find(key); it != entries_.end()) {
    order_.erase(it->second);
    entries_.erase(it);
  }
  order_.push_front(Entry{key, std::move(block), frame_});
  entries_[key] = order_.begin();
  while (entries_.size() > capacity_ && capacity_ > 0) {
    entries_.erase(order_.back().key);
    order_.pop_back();
  }
  return order_.front().block;
}

void TextCache::EndFrame() {
  // Most recently used first: the idle blocks are at the back.
  while (!order_.empty() && frame_ - order_.back().usedInFrame >= kIdleFrames) {
    entries_.erase(order_.back().key);
    order_.pop_back();
  }
  ++frame_;
}

}  // namespace qv
