/*
 * Keeps rasterised text blocks in a list ordered by last use, with a map from each key to its list
 * node. Find and Insert bring a block to the front and count its bytes towards the current frame;
 * EndFrame, called once per drawn frame, trims from the back and starts the next count. Forget
 * takes out single blocks, keeping map, list and both byte totals in step.
 */
#include "platform/render/TextCache.h"

#include <iterator>
#include <utility>

namespace qv {
namespace {

size_t BytesOf(SDL_Texture* texture) {
  int width = 0;
  int height = 0;
  if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0) return 0;
  return static_cast<size_t>(width) * height * 4;
}

}  // namespace

const TextCache::Block* TextCache::Find(const std::string& key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  order_.splice(order_.begin(), order_, it->second);
  Entry& entry = *it->second;
  if (entry.usedInFrame != frame_) bytesThisFrame_ += entry.bytes;
  entry.usedInFrame = frame_;
  return &entry.block;
}

// Replaces a block already under the key. Capacity 0 sets no bound; any other leaves at least the
// new block, at the front, so the returned reference holds.
const TextCache::Block& TextCache::Insert(const std::string& key, Block block) {
  if (auto it = entries_.find(key); it != entries_.end()) Forget(it->second);
  const size_t bytes = BytesOf(block.fill.get()) + BytesOf(block.outline.get());
  order_.push_front(Entry{key, std::move(block), frame_, bytes});
  entries_[key] = order_.begin();
  bytes_ += bytes;
  bytesThisFrame_ += bytes;
  while (entries_.size() > capacity_ && capacity_ > 0) Forget(std::prev(order_.end()));
  return order_.front().block;
}

std::optional<TextCache::Block> TextCache::Take(const std::string& key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return std::nullopt;
  Block block = std::move(it->second->block);
  Forget(it->second);
  return block;
}

void TextCache::EndFrame() {
  // Most recently used first: the idle blocks are at the back.
  while (!order_.empty() && order_.back().usedInFrame != frame_ &&
         (frame_ - order_.back().usedInFrame >= kIdleFrames || bytes_ - bytesThisFrame_ > kIdleBytes)) {
    Forget(std::prev(order_.end()));
  }
  ++frame_;
  bytesThisFrame_ = 0;
}

void TextCache::Forget(Order::iterator entry) {
  if (entry->usedInFrame == frame_) bytesThisFrame_ -= entry->bytes;
  bytes_ -= entry->bytes;
  // The key lives in the list node, so the map entry must go first.
  entries_.erase(entry->key);
  order_.erase(entry);
}

}  // namespace qv
