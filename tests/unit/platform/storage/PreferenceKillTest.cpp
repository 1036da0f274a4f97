// Saves must land whole even when the process is killed at any moment.
#include <gtest/gtest.h>

#include "unit/platform/storage/KillHarness.h"
#include "unit/platform/storage/StorageTestSupport.h"

namespace qv {
namespace {

constexpr int kKills = 300;
constexpr std::uint32_t kSeed = 20240611;
constexpr int kMaxDelayUs = 20000;

TEST(PreferenceKillTest, EveryKillLeavesTheLastSavedSnapshotOrTheNextWhole) {
  test::TempFolder folder;
  const test::KillHarnessResult result =
      test::RunKillHarness(folder.path() / "prefs.db", {.policy = CommitPolicy::Batched,
                                                        .kills = kKills,
                                                        .seed = kSeed,
                                                        .max_delay_us = kMaxDelayUs});
  EXPECT_EQ(result.finding, test::KillFinding::None) << result.detail;
  EXPECT_EQ(result.kills, kKills) << "seed " << kSeed;
  // The kills must have met a writer that was saving, or they proved nothing.
  EXPECT_GE(result.kills_after_save, kKills / 2) << "seed " << kSeed;
}

// The harness must be able to fail: with every write committed on its own, a
// kill lands between the writes of one snapshot.
TEST(PreferenceKillTest, CatchesAStoreThatCommitsEveryWrite) {
  test::TempFolder folder;
  const test::KillHarnessResult result =
      test::RunKillHarness(folder.path() / "prefs.db", {.policy = CommitPolicy::EveryWrite,
                                                        .kills = kKills,
                                                        .seed = kSeed,
                                                        .max_delay_us = kMaxDelayUs});
  EXPECT_EQ(result.finding, test::KillFinding::TornSnapshot)
      << "after " << result.kills << " kills: " << result.detail << " seed " << kSeed;
}

}  // namespace
}  // namespace qv
