#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

// The reflection table of one table record: its public fields by JSON key.
// Reading fills the fields whose keys are present, leaves the others at their
// defaults and ignores keys that name no field. Adding a table is writing a
// record with such a list.
template <class R>
class RecordFields {
 public:
  template <class M>
  RecordFields& Field(std::string name, M R::*member) {
    fields_.push_back({std::move(name), [member](const nlohmann::json& value, R& record) {
                         return ReadValue(value, record.*member);
                       }});
    return *this;
  }

  // Fills record from a JSON object. On failure returns what is wrong
  // ("Level: expected an integer"); the record is then half filled and should
  // be dropped.
  std::string Read(const nlohmann::json& object, R& record) const {
    if (!object.is_object()) return "expected an object";
    for (const Entry& field : fields_) {
      const auto found = object.find(field.name);
      if (found == object.end()) continue;
      if (std::string error = field.read(*found, record); !error.empty()) return field.name + ": " + error;
    }
    return {};
  }

 private:
  // Each returns an empty text on success, otherwise what the value should be.
  static std::string ReadValue(const nlohmann::json& value, int32_t& out) {
    if (!value.is_number_integer()) return "expected an integer";
    if (value.is_number_unsigned()) {
      if (value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
        return "integer out of range";
      }
      out = static_cast<int32_t>(value.get<uint64_t>());
      return {};
    }
    const auto wide = value.get<int64_t>();
    if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max()) {
      return "integer out of range";
    }
    out = static_cast<int32_t>(wide);
    return {};
  }
  static std::string ReadValue(const nlohmann::json& value, float& out) {
    if (!value.is_number()) return "expected a number";
    const auto wide = value.get<double>();
    if (!std::isfinite(wide) || std::fabs(wide) > std::numeric_limits<float>::max()) return "number out of range";
    out = static_cast<float>(wide);
    return {};
  }
  static std::string ReadValue(const nlohmann::json& value, std::string& out) {
    if (!value.is_string()) return "expected a string";
    out = value.get<std::string>();
    return {};
  }
  // Enumerations are written as their integer value; undeclared values are
  // kept, since data may carry them (a mission kind 0).
  template <class E>
    requires std::is_enum_v<E>
  static std::string ReadValue(const nlohmann::json& value, E& out) {
    int32_t raw = 0;
    if (std::string error = ReadValue(value, raw); !error.empty()) return error;
    out = static_cast<E>(raw);
    return {};
  }

  struct Entry {
    std::string name;
    std::function<std::string(const nlohmann::json&, R&)> read;
  };
  std::vector<Entry> fields_;
};
