#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

#include "board/Brick.h"
#include "board/GamePlayManager.h"
#include "board/MergePass.h"
#include "board/Next.h"
#include "board/StackBottom.h"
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

// A classic game under way that stays clear of every panel: a stored board
// of eleven bricks, none above 512, so that shots merge for a good while
// before a value nears the 2048 milestone.
DriverOptions BoardInPlayBelowMilestones() {
  DriverOptions options = BoardInPlay();
  options.storedData = [](qv::PreferenceStore& prefs) {
    qv::test::StoreClassicGame(prefs);
    prefs.SetString("0", "2:16:4");
    prefs.SetString("1", "8:64");
    prefs.SetString("2", "32:128");
    prefs.SetString("3", "4");
    prefs.SetString("4", "256:512:8");
    prefs.SetInt("userID", 1);
  };
  return options;
}

// No shot in this many frames: the board is stuck, not playing.
constexpr int kStuckFrames = 600;
// Shots press this high up the screen, as the runner's do.
constexpr float kShotViewportY = 0.2f;
// A value this high on the board is begun again from: two of them, or a few
// of half of it in one chain, would make the 2048 that opens the milestone
// panel. A merge shows its value on the board for a frame before the chain
// ends, which is when the panel would open.
constexpr int kNearMilestone = 1024;

// The stored game begun and kept in play: every time the board is ready for
// a shot, one goes in, a press in one frame and the release in the next, as a
// finger's would, into the column where the brick would meet the most bricks
// of its value (the shortest column among equals), as a player looking for
// merges would aim. The game is begun again from the stored board before
// anything would stop play: when a value nears the milestone, when one more
// brick in the tallest column would bring the stack to the game-over line, or
// when the board is stuck. A board that left play all the same (a panel, a
// game over) is reported.
class ShootingBoard {
 public:
  using State = GamePlayManager::GameState;

  bool Begin() {
    driver_.reset();  // one game at a time
    driver_ = std::make_unique<GameDriver>(BoardInPlayBelowMilestones());
    if (!driver_->booted() || !StartPlaying(*driver_)) return false;
    board_ = GamePlayManager::Instance();
    const float y = driver_->ViewportToDesign({0, kShotViewportY}).y;
    for (int column = 0; column < kMergeColumns; ++column) {
      shotAt_[static_cast<size_t>(column)] = {board_->TouchColumnCentre(column).x, y};
    }
    pressed_ = false;
    sinceShot_ = 0;
    merges_ = 0;
    return true;
  }

  // The input of this frame, then the frame, counted by the state it ends in.
  void Frame() {
    const State before = board_->State();
    if (pressed_) {
      driver_->Release();
      pressed_ = false;
      ++shots;
      sinceShot_ = 0;
    } else if (before == State::Handle || before == State::StartWait) {
      driver_->Press(shotAt_[static_cast<size_t>(Aim())]);
      pressed_ = true;
    }
    driver_->RunFrames(1);
    ++sinceShot_;
    // The merges of a shot count up until the next shot starts them at 0.
    const int mergesNow = board_->m_CombineOneTimes;
    if (mergesNow > merges_) merges += mergesNow - merges_;
    merges_ = mergesNow;
    switch (board_->State()) {
      case State::Tween:
        ++tween;
        break;
      case State::Check:
        ++check;
        break;
      case State::Handle:
        ++handle;
        break;
      default:
        ++other;
        break;
    }
  }

  // Draws the frame, as a window does when the board has changed.
  void Render() { driver_->app().loop().Render(); }

  // Out of play: a panel has the screen, or the game is over.
  bool LeftPlay() const {
    const State now = board_->State();
    return now != State::Handle && now != State::Tween && now != State::Check && now != State::StartWait;
  }

  // Play would stop soon, or has stuck: the time to begin again.
  bool NearTheEnd() const {
    if (sinceShot_ > kStuckFrames) return true;
    const Columns columns = Read();
    int tallest = 0;
    for (const Column& column : columns) {
      tallest = std::max(tallest, column.size);
      for (int row = 0; row < column.size; ++row) {
        if (column.values[static_cast<size_t>(row)] >= kNearMilestone) return true;
      }
    }
    const float containerY = board_->m_ContentRoot ? board_->m_ContentRoot->localPosition().y : 0;
    return StackBottom::Bottom(containerY, tallest + 1) <= StackBottom::kGameOverLine;
  }

  // Counted over every frame played.
  int64_t shots = 0;
  int64_t merges = 0;
  int64_t tween = 0, check = 0, handle = 0, other = 0;

 private:
  // The live bricks' values of a column from the top down; the board holds
  // far fewer rows than this before its game-over line.
  static constexpr int kRowsRead = 16;
  struct Column {
    int size = 0;
    std::array<int, kRowsRead> values{};
    int At(int row) const { return row >= 0 && row < size ? values[static_cast<size_t>(row)] : 0; }
  };
  using Columns = std::array<Column, kMergeColumns>;

  Columns Read() const {
    Columns columns{};
    for (const auto& [index, bricks] : board_->m_BricksDic) {
      if (index < 0 || index >= kMergeColumns) continue;
      Column& column = columns[static_cast<size_t>(index)];
      for (const auto& brick : bricks) {
        if (brick && column.size < kRowsRead) column.values[static_cast<size_t>(column.size++)] = brick->m_Number;
      }
    }
    return columns;
  }

  // The column to shoot the next brick into.
  int Aim() const {
    const int value = board_->m_Next ? board_->m_Next->Value() : 0;
    const Columns columns = Read();
    int best = 0, bestMeets = -1;
    for (int c = 0; c < kMergeColumns; ++c) {
      const int row = columns[static_cast<size_t>(c)].size;  // where the brick lands
      int meets = columns[static_cast<size_t>(c)].At(row - 1) == value ? 1 : 0;
      if (c > 0) meets += columns[static_cast<size_t>(c - 1)].At(row) == value ? 1 : 0;
      if (c + 1 < kMergeColumns) meets += columns[static_cast<size_t>(c + 1)].At(row) == value ? 1 : 0;
      if (meets > bestMeets || (meets == bestMeets && row < columns[static_cast<size_t>(best)].size)) {
        best = c;
        bestMeets = meets;
      }
    }
    return best;
  }

  std::unique_ptr<GameDriver> driver_;
  GamePlayManager* board_ = nullptr;
  std::array<qv::Vec2, kMergeColumns> shotAt_{};
  bool pressed_ = false;
  int sinceShot_ = 0;
  int merges_ = 0;
};

// Plays the board one measured step at a time (step: a frame, or a frame and
// its drawing), beginning the game again untimed when play would stop soon;
// a board that left play ends the run with an error, since it measured
// something else. The counters give the share of measured frames that ended
// in each state (tween, check, handle, inPlay for the three together, and
// other: the wait for the first shot of a game begun again), and the shots,
// merges and games begun again per frame.
template <class Step>
void PlayBoard(benchmark::State& state, Step step) {
  ShootingBoard board;
  if (!board.Begin()) {
    state.SkipWithError("the game did not start");
    return;
  }
  int64_t games = 0;
  for (auto _ : state) {
    step(board);
    if (board.LeftPlay()) {
      state.SkipWithError("the board left play (a panel opened or the game ended)");
      break;
    }
    if (board.NearTheEnd()) {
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
  const auto perFrame = [](int64_t count) { return Counter(static_cast<double>(count), Counter::kAvgIterations); };
  state.counters["tween"] = perFrame(board.tween);
  state.counters["check"] = perFrame(board.check);
  state.counters["handle"] = perFrame(board.handle);
  state.counters["inPlay"] = perFrame(board.tween + board.check + board.handle);
  state.counters["other"] = perFrame(board.other);
  state.counters["shots"] = perFrame(board.shots);
  state.counters["merges"] = perFrame(board.merges);
  state.counters["games"] = perFrame(games);
}

// One headless frame of a board in play, no drawing: the stack creeping, a
// shot in flight and the merges it makes, with the shot's press or release
// when the board is ready for one.
void BM_BoardFramePlaying(benchmark::State& state) {
  PlayBoard(state, [](ShootingBoard& board) { board.Frame(); });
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
// BM_BoardFramePlaying, with the same counters): the stack creeping, so every
// frame draws something new over the static layer of what stays put.
void BM_BoardRenderPlaying(benchmark::State& state) {
  PlayBoard(state, [](ShootingBoard& board) {
    board.Frame();
    board.Render();
  });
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
