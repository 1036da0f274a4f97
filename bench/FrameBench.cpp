#include <benchmark/benchmark.h>

#include "support/GameDriver.h"

namespace {

// One headless frame of the demo scene: events, one step, no drawing.
void BM_DemoFrame(benchmark::State& state) {
  GameDriver driver;
  if (!driver.booted()) state.SkipWithError("the scene did not load");
  for (auto _ : state) driver.RunFrames(1);
}
BENCHMARK(BM_DemoFrame);

// One drawn frame of the demo scene on the software renderer.
void BM_DemoRender(benchmark::State& state) {
  GameDriver driver;
  if (!driver.booted()) state.SkipWithError("the scene did not load");
  driver.RunFrames(1);
  for (auto _ : state) {
    driver.RunFrames(1);
    driver.app().loop().Render();
  }
}
BENCHMARK(BM_DemoRender)->Unit(benchmark::kMicrosecond);

// Start-up: engine services, registration and the scene load.
void BM_Boot(benchmark::State& state) {
  for (auto _ : state) {
    GameDriver driver;
    benchmark::DoNotOptimize(driver.booted());
  }
}
BENCHMARK(BM_Boot)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
