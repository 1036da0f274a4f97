#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace qv {

// One stored preference: each key holds exactly one of these.
using PreferenceValue = std::variant<std::int32_t, float, std::string>;
// Everything a store holds, by key.
using PreferenceContents = std::map<std::string, PreferenceValue, std::less<>>;

class Log;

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
  // Commits the open batch as Save() does, without waiting for the disk: the
  // batch survives the game being killed or crashing at once, and a power cut
  // only once a later Save() has made it last together with everything
  // before it. For the saves made often (after every settled shot), where a
  // sync of the disk would cost milliseconds each.
  virtual void SaveWithoutSync() { Save(); }
  // Every key and its value, as reads see them now (the open batch included).
  virtual PreferenceContents Contents() const = 0;

  // From now on each commit of a batch is told on `log`: "prefs: saving
  // DIGEST" as it begins and "prefs: saved DIGEST" once it has landed, DIGEST
  // being the ContentDigest of what the commit leaves. A check from outside
  // (the kill test) learns from them every state the file may hold: a kill
  // leaves the last saved one, or the one being saved after it. Null stops it.
  void TraceCommits(Log* log) { trace_ = log; }

 protected:
  Log* trace() const { return trace_; }

 private:
  virtual std::optional<PreferenceValue> Find(std::string_view key) const = 0;
  virtual void Write(std::string_view key, PreferenceValue value) = 0;

  Log* trace_ = nullptr;
};

}  // namespace qv
