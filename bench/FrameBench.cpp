#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>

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

// No shot in this many frames: the board is stuck, not playing.
constexpr int kStuckFrames = 600;
// Shots press this high up the screen, as the runner's do.
constexpr float kShotViewportY = 0.2f;

// The stored classic game begun and kept in play: every time the board is
// ready for a shot, one goes into the next column, a press in one frame and
// the release in the next, as a finger's would; a board out of play (over the
// game-over line) or stuck is begun again from the stored game.
class ShootingBoard {
 public:
  using State = GamePlayManager::GameState;

  bool Begin() {
    driver_.reset();  // one game at a time
    driver_ = std::make_unique<GameDriver>(BoardInPlay());
    if (!driver_->booted() || !StartPlaying(*driver_)) return false;
    board_ = GamePlayManager::Instance();
    const float y = driver_->ViewportToDesign({0, kShotViewportY}).y;
    for (int column = 0; column < kMergeColumns; ++column) {
      shotAt_[static_cast<size_t>(column)] = {board_->TouchColumnCentre(column).x, y};
    }
    column_ = 0;
    pressed_ = false;
    sinceShot_ = 0;
    merges_ = 0;
    return true;
  }

  // The input of this frame, then the frame.
  void Frame() {
    const State before = board_->State();
    if (pressed_) {
      driver_->Release();
      pressed_ = false;
      ++shots;
      sinceShot_ = 0;
    } else if (before == State::Handle || before == State::StartWait) {
      driver_->Press(shotAt_[static_cast<size_t>(column_)]);
      column_ = (column_ + 1) % kMergeColumns;
      pressed_ = true;
    }
    driver_->RunFrames(1);
    ++sinceShot_;
    // The merges of a shot count up until the next shot starts them at 0.
    const int mergesNow = board_->m_CombineOneTimes;
    if (mergesNow > merges_) merges += mergesNow - merges_;
    merges_ = mergesNow;
  }

  State state() const { return board_->State(); }
  // Draws the frame, as a window does when the board has changed.
  void Render() { driver_->app().loop().Render(); }

  // Out of play (the board's own game-over test ends play at the line) or stuck.
  bool Over() const {
    const State now = state();
    if (now != State::Handle && now != State::Tween && now != State::Check && now != State::StartWait) return true;
    return sinceShot_ > kStuckFrames;
  }

  int64_t shots = 0;
  int64_t merges = 0;

 private:
  std::unique_ptr<GameDriver> driver_;
  GamePlayManager* board_ = nullptr;
  std::array<qv::Vec2, kMergeColumns> shotAt_{};
  int column_ = 0;
  bool pressed_ = false;
  int sinceShot_ = 0;
  int merges_ = 0;
};

// One headless frame of a board in play, no drawing: the stack creeping, a
// shot in flight and the merges it makes, with the shot's press or release
// when the board is ready for one. The counters give the share of measured
// frames that ended in each state (tween, check, handle, and inPlay for the
// three together; other: the wait for the first shot of a game begun again)
// and the shots, merges and games begun again per frame.
void BM_BoardFramePlaying(benchmark::State& state) {
  ShootingBoard board;
  if (!board.Begin()) {
    state.SkipWithError("the game did not start");
    return;
  }
  int64_t tween = 0, check = 0, handle = 0, other = 0, games = 0;
  for (auto _ : state) {
    board.Frame();
    switch (board.state()) {
      case ShootingBoard::State::Tween:
        ++tween;
        break;
      case ShootingBoard::State::Check:
        ++check;
        break;
      case ShootingBoard::State::Handle:
        ++handle;
        break;
      default:
        ++other;
        break;
    }
    if (board.Over()) {
      state.PauseTiming();
      const bool begun = board.Begin();
      ++games;
      state.ResumeTiming();
      if (!begun) {
        state.SkipWithError("the game did not start again");
        break;
      }
    }
  }
  using benchmark::Counter;
  state.counters["tween"] = Counter(static_cast<double>(tween), Counter::kAvgIterations);
  state.counters["check"] = Counter(static_cast<double>(check), Counter::kAvgIterations);
  state.counters["handle"] = Counter(static_cast<double>(handle), Counter::kAvgIterations);
  state.counters["inPlay"] = Counter(static_cast<double>(tween + check + handle), Counter::kAvgIterations);
  state.counters["other"] = Counter(static_cast<double>(other), Counter::kAvgIterations);
  state.counters["shots"] = Counter(static_cast<double>(board.shots), Counter::kAvgIterations);
  state.counters["merges"] = Counter(static_cast<double>(board.merges), Counter::kAvgIterations);
  state.counters["games"] = Counter(static_cast<double>(games), Counter::kAvgIterations);
}
BENCHMARK(BM_BoardFramePlaying);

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

// One step and one drawn 720x1280 frame of a board in play (as
// BM_BoardFramePlaying): the stack creeping, so every frame draws something
// new over the static layer of what stays put.
void BM_BoardRenderPlaying(benchmark::State& state) {
  ShootingBoard board;
  if (!board.Begin()) {
    state.SkipWithError("the game did not start");
    return;
  }
  for (auto _ : state) {
    board.Frame();
    board.Render();
    if (board.Over()) {
      state.PauseTiming();
      const bool begun = board.Begin();
      state.ResumeTiming();
      if (!begun) {
        state.SkipWithError("the game did not start again");
        break;
      }
    }
  }
}
BENCHMARK(BM_BoardRenderPlaying)->Unit(benchmark::kMicrosecond);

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
