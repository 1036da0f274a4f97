#include "platform/render/TextCache.h"

namespace qv {

const TextCache::Block* TextCache::Find(const std::string& key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  order_.splice(order_.begin(), order_, it->second);
  return &it->second->second;
}

const TextCache::Block& TextCache::Insert(const std::string& key, Block block) {
  if (auto it = entries_.find(key); it != entries_.end()) {
    order_.erase(it->second);
    entries_.erase(it);
  }
  order_.emplace_front(key, std::move(block));
  entries_[key] = order_.begin();
  while (entries_.size() > capacity_ && capacity_ > 0) {
    entries_.erase(order_.back().first);
    order_.pop_back();
  }
  return order_.front().second;
}

}  // namespace qv
