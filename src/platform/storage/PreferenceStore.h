#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace qv {

// One stored preference: each key holds exactly one of these.
using PreferenceValue = std::variant<std::int32_t, float, std::string>;

// The key/value preference store.
//
// Reading a missing key, or a key stored as another type, returns the fallback.
// Writes are visible to reads at once. Writes between two Save() calls form one
// batch that reaches the file whole or not at all, even if the process is
// killed in the middle of Save(). Destroying a store does not save: an open
// batch is dropped whole, so the game calls Save() at its save points and on
// quit. Not thread-safe; the game uses it from its main thread.
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  void SetInt(std::string_view key, std::int32_t value) { Write(key, value); }
  void SetFloat(std::string_view key, float value) { Write(key, value); }
  void SetString(std::string_view key, std::string_view value) { Write(key, std::string(value)); }

  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  // Commits the open batch. Cheap when nothing was written since the last save.
  virtual void Save() = 0;

 private:
  virtual std::optional<PreferenceValue> Find(std::string_view key) const = 0;
  virtual void Write(std::string_view key, PreferenceValue value) = 0;
};

}  // namespace qv
