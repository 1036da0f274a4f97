#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/storage/SqlitePreferenceStore.h"

namespace qv::test {

// Kills a process that keeps saving whole snapshots to a preference file, at
// random moments, and checks the file after every kill.
struct KillHarnessOptions {
  CommitPolicy policy = CommitPolicy::Batched;
  int kills = 0;
  std::uint32_t seed = 0;
  // Most kills come after a delay up to this long; some right after the start.
  int max_delay_us = 0;
};

enum class KillFinding {
  None,
  TornSnapshot,  // the keys hold different generations
  LostSave,      // a save that had returned is gone
  StoreError,    // the writer died on its own or the reopened store complained
};

struct KillHarnessResult {
  int kills = 0;
  int generation = 0;        // the generation on file after the last kill
  int kills_after_save = 0;  // kills that came after the writer had saved
  KillFinding finding = KillFinding::None;
  std::string detail;  // what was found and where; names the seed
};

// Stops at the first finding.
KillHarnessResult RunKillHarness(const std::filesystem::path& file,
                                 const KillHarnessOptions& options);

}  // namespace qv::test
