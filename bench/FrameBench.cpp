#include <benchmark/benchmark.h>

#include "board/GamePlayManager.h"
#include "board/MergePass.h"
#include "support/GameDriver.h"
#include "support/StoredGames.h"

namespace {

// A classic game under way: a stored board of eleven bricks, begun by the
// developer start and waiting for its first shot.
DriverOptions BoardInPlay() {
  DriverOptions options;
  options.startMode = 0;
  options.storedData = [](qv::PreferenceStore& prefs) {
    qv::test::StoreClassicGame(prefs);
    prefs.SetInt("userID", 1);
  };
  return options;
}

bool StartPlaying(GameDriver& driver) {
  for (int frame = 0; frame < 600; ++frame) {
    if (GamePlayManager::Instance()->State() == GamePlayManager::GameState::StartWait) return true;
    driver.RunFrames(1);
  }
  return false;
}

// One headless frame of a board in play: events, one step, no drawing.
void BM_BoardFrame(benchmark::State& state) {
  GameDriver driver(BoardInPlay());
  if (!driver.booted() || !StartPlaying(driver)) state.SkipWithError("the game did not start");
  for (auto _ : state) driver.RunFrames(1);
}
BENCHMARK(BM_BoardFrame);

// One drawn frame of a board in play on the software renderer.
void BM_BoardRender(benchmark::State& state) {
  GameDriver driver(BoardInPlay());
  if (!driver.booted() || !StartPlaying(driver)) state.SkipWithError("the game did not start");
  for (auto _ : state) {
    driver.RunFrames(1);
    driver.app().loop().Render();
  }
}
BENCHMARK(BM_BoardRender)->Unit(benchmark::kMicrosecond);

// One merge pass on a full board of six rows with a chain to start.
void BM_MergePass(benchmark::State& state) {
  MergeBoard full;
  const int rows[6][5] = {{2, 4, 8, 16, 32}, {64, 128, 256, 512, 1024}, {2, 4, 8, 16, 32},
                          {64, 128, 256, 512, 1024}, {4, 4, 4, 2, 8}, {8, 16, 4, 32, 64}};
  for (const auto& row : rows) {
    for (size_t c = 0; c < full.size(); ++c) full[c].push_back({row[c], 0, false});
  }
  const MergePass pass;
  for (auto _ : state) {
    MergeBoard board = full;
    benchmark::DoNotOptimize(pass.Check(board, 2));
  }
}
BENCHMARK(BM_MergePass);

// Start-up: engine services, registration, the scene load and the managers'
// creation steps.
void BM_Boot(benchmark::State& state) {
  for (auto _ : state) {
    GameDriver driver;
    benchmark::DoNotOptimize(driver.booted());
  }
}
BENCHMARK(BM_Boot)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
