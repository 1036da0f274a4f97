/*
 * Turns what a store's Find returns into a plain typed value for the getters.
 */
#include "platform/storage/PreferenceStore.h"

namespace qv {
namespace {

template <typename T>
T ValueOr(const std::optional<PreferenceValue>& found, T fallback) {
  if (found) {
    // The match is on the exact type: an int 3 read through GetFloat gives the fallback, not 3.0.
    if (const T* value = std::get_if<T>(&*found)) return *value;
  }
  return fallback;
}

}  // namespace

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t fallback) const {
  return ValueOr(Find(key), fallback);
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
  return ValueOr(Find(key), fallback);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  return ValueOr(Find(key), std::string(fallback));
}

}  // namespace qv
