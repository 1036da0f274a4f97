/*
 * Keeps preferences in an ordered map that goes away with the object.
 */
#include "platform/storage/MemoryPreferenceStore.h"

namespace qv {

bool MemoryPreferenceStore::HasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

void MemoryPreferenceStore::DeleteKey(std::string_view key) {
  if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

std::optional<PreferenceValue> MemoryPreferenceStore::Find(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

// An existing key takes the new value even when its type differs; the key is copied into a string
// only when it is new.
void MemoryPreferenceStore::Write(std::string_view key, PreferenceValue value) {
  if (auto it = values_.find(key); it != values_.end()) {
    it->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
}

}  // namespace qv
