/*
 * Turns command-line words into typed stored keys and writes them to the preference store. Parse
 * checks a word from left to right and stops at the first mistake, and the type letter decides
 * which alternative the value holds. ApplyPrefAssignments later picks the store's setter from that
 * alternative.
 */
#include "app/PrefAssignment.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <variant>

#include "platform/text/CharConv.h"

namespace {

// The end check turns down trailing text: "12x" reads as 12 but stops before the x, so it fails.
template <class N>
bool ParseWhole(std::string_view text, N& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = qv::FromChars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace

std::optional<PrefAssignment> PrefAssignment::Parse(std::string_view text, std::string& error) {
  // Only the first '=' splits, so "A=s:b=c" gives the key "A" and the text "b=c".
  const size_t equals = text.find('=');
  if (equals == std::string_view::npos) {
    error = "expected KEY=i:VALUE, KEY=f:VALUE or KEY=s:TEXT";
    return std::nullopt;
  }
  PrefAssignment assignment{std::string(text.substr(0, equals)), 0};
  if (assignment.key.empty()) {
    error = "the key is empty";
    return std::nullopt;
  }
  const std::string_view typed = text.substr(equals + 1);
  // The size is checked before typed[1] is read. "s:" passes with an empty value, which is a valid
  // text.
  if (typed.size() < 2 || typed[1] != ':') {
    error = "the value needs a type: i:, f: or s:";
    return std::nullopt;
  }
  const std::string_view value = typed.substr(2);
  switch (typed[0]) {
    case 'i': {
      std::int32_t number = 0;
      if (!ParseWhole(value, number)) {
        error = "not a 32-bit whole number: " + std::string(value);
        return std::nullopt;
      }
      assignment.value = number;
      break;
    }
    case 'f': {
      float number = 0;
      // A stored NaN or infinity would poison every sum the game makes with it.
      if (!ParseWhole(value, number) || !std::isfinite(number)) {
        error = "not a finite number: " + std::string(value);
        return std::nullopt;
      }
      assignment.value = number;
      break;
    }
    case 's':
      assignment.value = std::string(value);
      break;
    default:
      error = "unknown type letter '" + std::string(1, typed[0]) + "', use i, f or s";
      return std::nullopt;
  }
  return assignment;
}

void ApplyPrefAssignments(const std::vector<PrefAssignment>& assignments, qv::PreferenceStore& store) {
  // An empty list leaves the store untouched, without even a Save.
  if (assignments.empty()) return;
  for (const PrefAssignment& assignment : assignments) {
    std::visit(
        [&](const auto& value) {
          using T = std::decay_t<decltype(value)>;
          // The type held picks the setter, so "i:1" is stored as an integer and "f:1" as a float.
          if constexpr (std::is_same_v<T, std::int32_t>) store.SetInt(assignment.key, value);
          else if constexpr (std::is_same_v<T, float>) store.SetFloat(assignment.key, value);
          else store.SetString(assignment.key, value);
        },
        assignment.value);
  }
  store.Save();
}
