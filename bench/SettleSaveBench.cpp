// What the save after every settled shot costs: one batch of the preference
// store on disk (the SQLite file in a temporary folder, its write-ahead log
// synced on commit), holding the whole save with the board of a game in play.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "board/GamePlayManager.h"
#include "support/GameDriver.h"
#include "support/StoredGames.h"

namespace {

double Percentile(std::vector<double> samples, double share) {
  if (samples.empty()) return 0;
  const auto at = static_cast<size_t>(share * static_cast<double>(samples.size() - 1));
  std::nth_element(samples.begin(), samples.begin() + static_cast<long>(at), samples.end());
  return samples[at];
}

// One save of the settled board; the score moves each time, so every batch
// has something new to write. Counters: the 50th and 99th percentile and the
// worst save, in milliseconds.
void BM_SettleSave(benchmark::State& state) {
  DriverOptions options;
  options.diskStore = true;
  options.startMode = 0;
  options.storedData = [](qv::PreferenceStore& prefs) {
    qv::test::StoreClassicGame(prefs);
    prefs.SetInt("userID", 1);
  };
  GameDriver driver(options);
  if (!driver.booted()) state.SkipWithError("the game did not boot");
  driver.Settle();
  GamePlayManager& board = *GamePlayManager::Instance();
  std::vector<double> milliseconds;
  for (auto _ : state) {
    board.m_Score += 2;
    const auto start = std::chrono::steady_clock::now();
    board.SaveSettledBoard();
    milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  if (milliseconds.empty()) return;
  state.counters["p50_ms"] = Percentile(milliseconds, 0.50);
  state.counters["p99_ms"] = Percentile(milliseconds, 0.99);
  state.counters["max_ms"] = *std::max_element(milliseconds.begin(), milliseconds.end());
}
BENCHMARK(BM_SettleSave)->Iterations(2000);

}  // namespace
