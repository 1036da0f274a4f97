#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/PreferenceStore.h"

// One stored key given on the command line: "MONEY=i:500", "SPEED=f:1.5",
// "Localization_Key=s:en". Written into the store before start-up, so a run
// can begin from any stored state a player could bring.
struct PrefAssignment {
  std::string key;
  qv::PreferenceValue value;

  // Reads KEY=i:VALUE, KEY=f:VALUE or KEY=s:TEXT (TEXT may be empty or hold
  // '=' and ':'); on a mistake, nothing and the reason in error.
  static std::optional<PrefAssignment> Parse(std::string_view text, std::string& error);
};

// Writes every assignment, later ones winning, and saves them as one batch.
void ApplyPrefAssignments(const std::vector<PrefAssignment>& assignments, qv::PreferenceStore& store);
