#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/storage/PreferenceStore.h"

namespace qv::test {

// A preference store in memory that keeps, beside the live values, what the
// last Save() committed and how many commits there were: what a kill at any
// moment would leave on disk is exactly committed().
class RecordingStore final : public PreferenceStore {
 public:
  bool HasKey(std::string_view key) const override { return values_.contains(std::string(key)); }
  void DeleteKey(std::string_view key) override { values_.erase(std::string(key)); }
  void DeleteAll() override { values_.clear(); }
  void Save() override {
    committed_ = values_;
    ++commits_;
  }

  PreferenceContents Contents() const override { return {values_.begin(), values_.end()}; }

  int commits() const { return commits_; }
  const std::map<std::string, PreferenceValue>& committed() const { return committed_; }
  bool CommittedHas(const std::string& key) const { return committed_.contains(key); }
  template <class T>
  std::optional<T> Committed(const std::string& key) const {
    const auto found = committed_.find(key);
    if (found == committed_.end()) return std::nullopt;
    if (const T* value = std::get_if<T>(&found->second)) return *value;
    return std::nullopt;
  }

 private:
  std::optional<PreferenceValue> Find(std::string_view key) const override {
    const auto found = values_.find(std::string(key));
    if (found == values_.end()) return std::nullopt;
    return found->second;
  }
  void Write(std::string_view key, PreferenceValue value) override { values_[std::string(key)] = std::move(value); }

  std::map<std::string, PreferenceValue> values_;
  std::map<std::string, PreferenceValue> committed_;
  int commits_ = 0;
};

}  // namespace qv::test
