#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/storage/PreferenceStore.h"

namespace qv {

// A store that lives in memory only: for tests, and for sessions whose
// preference file cannot be used. Save() has nothing to commit.
class MemoryPreferenceStore final : public PreferenceStore {
 public:
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override { values_.clear(); }
  void Save() override {}
  PreferenceContents Contents() const override { return values_; }

 private:
  std::optional<PreferenceValue> Find(std::string_view key) const override;
  void Write(std::string_view key, PreferenceValue value) override;

  PreferenceContents values_;
};

}  // namespace qv
