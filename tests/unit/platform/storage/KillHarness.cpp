#include "unit/platform/storage/KillHarness.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <random>
#include <thread>

#include "platform/log/Log.h"

namespace qv::test {
namespace {

constexpr int kSnapshotKeys = 45;
constexpr std::string_view kStringPrefix = "generation ";

std::string SnapshotKey(int index) { return "snapshot." + std::to_string(index); }

// Every key carries the generation; the types take turns.
void WriteSnapshot(PreferenceStore& store, int generation) {
  for (int i = 0; i < kSnapshotKeys; ++i) {
    const std::string key = SnapshotKey(i);
    switch (i % 3) {
      case 0:
        store.SetInt(key, generation);
        break;
      case 1:
        store.SetFloat(key, static_cast<float>(generation));
        break;
      default:
        store.SetString(key, std::string(kStringPrefix) + std::to_string(generation));
    }
  }
}

// The generation a key holds: 0 when absent (before the first save), -1 when unreadable.
int StoredGeneration(const PreferenceStore& store, int index) {
  const std::string key = SnapshotKey(index);
  if (!store.HasKey(key)) return 0;
  switch (index % 3) {
    case 0:
      return store.GetInt(key, -1);
    case 1:
      return static_cast<int>(store.GetFloat(key, -1.0f));
    default: {
      const std::string text = store.GetString(key);
      int generation = -1;
      if (text.starts_with(kStringPrefix)) {
        std::from_chars(text.data() + kStringPrefix.size(), text.data() + text.size(), generation);
      }
      return generation;
    }
  }
}

// The child: saves generation after generation and reports each returned save.
[[noreturn]] void RunWriter(const std::filesystem::path& file, CommitPolicy policy,
                            int first_generation, int report_fd) {
  Log log;
  auto store = OpenPreferenceStore(file, log, policy);
  for (int generation = first_generation;; ++generation) {
    WriteSnapshot(*store, generation);
    store->Save();
    if (write(report_fd, &generation, sizeof generation) != sizeof generation) _exit(1);
  }
}

// The last generation the writer reported, or `fallback` when it reported none.
int LastReported(int report_fd, int fallback) {
  int generation = 0;
  int last = fallback;
  while (read(report_fd, &generation, sizeof generation) == sizeof generation) last = generation;
  return last;
}

// Checks the file after a kill: moves `result` on, or records the finding.
void CheckFile(const std::filesystem::path& file, int last_reported, KillHarnessResult& result) {
  Log log;
  log.SetEcho(false);
  log.SetCapture(true);
  auto store = OpenPreferenceStore(file, log);
  if (!log.Captured().empty()) {
    result.finding = KillFinding::StoreError;
    result.detail = "reopening logged: " + log.Captured().front().text;
    return;
  }
  const int found = StoredGeneration(*store, 0);
  for (int i = 1; i < kSnapshotKeys; ++i) {
    if (const int other = StoredGeneration(*store, i); other != found) {
      result.finding = KillFinding::TornSnapshot;
      result.detail = SnapshotKey(0) + " holds generation " + std::to_string(found) + " but " +
                      SnapshotKey(i) + " holds " + std::to_string(other);
      return;
    }
  }
  // The file holds the last returned save, or that and the one in flight.
  if (found < last_reported || found > last_reported + 1) {
    result.finding = KillFinding::LostSave;
    result.detail = "file holds generation " + std::to_string(found) +
                    " after the writer reported saving " + std::to_string(last_reported);
    return;
  }
  result.generation = found;
}

}  // namespace

KillHarnessResult RunKillHarness(const std::filesystem::path& file,
                                 const KillHarnessOptions& options) {
  KillHarnessResult result;
  std::mt19937 random(options.seed);
  std::bernoulli_distribution right_after_start(0.1);
  std::uniform_int_distribution<int> early_delay(0, 300);
  std::uniform_int_distribution<int> delay(0, options.max_delay_us);

  while (result.kills < options.kills && result.finding == KillFinding::None) {
    const bool early = right_after_start(random);
    const int delay_us = early ? early_delay(random) : delay(random);
    int fds[2];
    if (pipe(fds) != 0) {
      result.finding = KillFinding::StoreError;
      result.detail = "no pipe";
      break;
    }
    const pid_t writer = fork();
    if (writer == 0) {
      close(fds[0]);
      RunWriter(file, options.policy, result.generation + 1, fds[1]);
    }
    close(fds[1]);
    // Most kills count their delay from the writer's first save, so that they
    // meet a writer in the middle of saving however slow the machine is; the
    // early ones hit it while it opens the store.
    int first_saved = result.generation;
    if (!early && read(fds[0], &first_saved, sizeof first_saved) != sizeof first_saved) {
      first_saved = result.generation;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us));
    kill(writer, SIGKILL);
    int status = 0;
    waitpid(writer, &status, 0);
    ++result.kills;
    const int last_reported = LastReported(fds[0], first_saved);
    close(fds[0]);
    if (last_reported > result.generation) ++result.kills_after_save;

    if (!(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) {
      result.finding = KillFinding::StoreError;
      result.detail = "the writer ended on its own with status " + std::to_string(status);
    } else {
      CheckFile(file, last_reported, result);
    }
    if (result.finding != KillFinding::None) {
      result.detail += " (kill " + std::to_string(result.kills) + " after " +
                       std::to_string(delay_us) + " us, seed " + std::to_string(options.seed) + ")";
    }
  }
  return result;
}

}  // namespace qv::test
