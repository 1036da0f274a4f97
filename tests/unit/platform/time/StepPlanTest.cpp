/*
 * Feeds sequences of frame times to PlanSteps and checks how many fixed steps of 1/60 s each frame
 * runs and what is left over. The remainder is kept in integer ticks, and the test hands it from
 * each plan to the next call, as PlanSteps receives it as an argument. The helpers build frame
 * times as different clocks would report them, rounding included, because such noise must neither
 * add nor lose a step. Further rows cover stalls, pauses and unusable times.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/time/StepPlan.h"

namespace qv {
namespace {

struct Frame {
  double elapsed;
  bool paused = false;
};

std::vector<Frame> Repeat(double elapsed, int frames, bool paused = false) {
  return std::vector<Frame>(static_cast<size_t>(frames), Frame{elapsed, paused});
}

// A display's frames as the game measures them: differences of a wall clock
// read at each frame, the clock's start and unit given.
std::vector<Frame> NanosecondCounter(int hz, int frames) {
  std::vector<Frame> out;
  const int64_t start = 123456789012345;  // an uptime of some 34 hours
  for (int64_t i = 0; i < frames; ++i) {
    // Both readings are worked out from the start, so the integer division never adds up an error:
    // at 60 Hz the differences are 16666666 or 16666667 ns, and their sum stays right.
    const int64_t before = start + i * 1000000000 / hz;
    const int64_t after = start + (i + 1) * 1000000000 / hz;
    out.push_back({static_cast<double>(after - before) / 1e9});
  }
  return out;
}
std::vector<Frame> SecondsClock(int hz, int frames) {
  std::vector<Frame> out;
  const double start = 4000.0;  // seconds since start-up
  for (int i = 0; i < frames; ++i) {
    // Subtracting two readings near 4000 loses low bits, so the result is only close to 1 / hz.
    // Simplifying the expression would remove the very error this clock is meant to supply.
    out.push_back({(start + (i + 1) / static_cast<double>(hz)) - (start + i / static_cast<double>(hz))});
  }
  return out;
}

// Repeats the pattern and cuts it off at the given number of frames. The pattern must not be
// empty, since its size is the divisor.
std::vector<int> Cycle(std::vector<int> pattern, int frames) {
  std::vector<int> out;
  for (int i = 0; i < frames; ++i) out.push_back(pattern[static_cast<size_t>(i) % pattern.size()]);
  return out;
}

// Takes the first sequence by value and appends to that copy, so rows can chain phases such as
// normal frames, a stall and normal frames again.
std::vector<Frame> operator+(std::vector<Frame> a, const std::vector<Frame>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr int64_t kHalfStep = kTicksPerStep / 2;

TEST(StepPlanTest, FramesTurnIntoStepsAtEveryDisplayRate) {
  struct Row {
    std::string name;
    int64_t carriedIn;
    std::vector<Frame> frames;
    std::vector<int> steps;  // the steps of each frame
    int64_t carriedOut;      // ticks carried after the last frame
  };
  // At 144 Hz a step falls due every 2.4 frames, at 2.4, 4.8, 7.2, 9.6 and 12, so frames 3, 5, 8,
  // 10 and 12 of each twelve run one. The limit is four steps a frame: 4.5 steps' worth of time
  // runs four and keeps the half, but from five on the frame counts as a stall and its remainder
  // is dropped. With a half step carried in, a 1/60 s frame makes 1.5: one step runs and the half
  // stays.
  const Row rows[] = {
      {"60 Hz, 600 frames of exactly 1/60 s: one step each, no drift", 0, Repeat(1.0 / 60, 600), Cycle({1}, 600), 0},
      {"60 Hz off a nanosecond counter (16666666 or 16666667 ns)", 0, NanosecondCounter(60, 600), Cycle({1}, 600),
       0},
      {"60 Hz off a seconds clock long after start-up", 0, SecondsClock(60, 600), Cycle({1}, 600), 0},
      {"30 Hz: two steps a frame", 0, Repeat(1.0 / 30, 300), Cycle({2}, 300), 0},
      {"30 Hz off a nanosecond counter", 0, NanosecondCounter(30, 300), Cycle({2}, 300), 0},
      {"120 Hz: no step, then one", 0, Repeat(1.0 / 120, 600), Cycle({0, 1}, 600), 0},
      {"120 Hz off a seconds clock", 0, SecondsClock(120, 600), Cycle({0, 1}, 600), 0},
      // 144 frames of 1/144 s are 60 steps, five in every twelve frames.
      {"144 Hz over a second", 0, Repeat(1.0 / 144, 144), Cycle({0, 0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 1}, 144), 0},
      {"144 Hz over ten seconds off a nanosecond counter", 0, NanosecondCounter(144, 1440),
       Cycle({0, 0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 1}, 1440), 0},
      {"144 Hz stopping between steps carries the rest", 0, Repeat(1.0 / 144, 7), {0, 0, 1, 0, 1, 0, 0},
       7 * kStepTicksPerSecond / 144 - 2 * kTicksPerStep},
      {"a half step carried in joins the first frame", kHalfStep, Repeat(1.0 / 120, 3), {1, 0, 1}, 0},
      {"a 0.5 s stall runs four steps and drops the rest", kHalfStep, Repeat(1.0 / 60, 1) + Repeat(0.5, 1) +
       Repeat(1.0 / 60, 2), {1, 4, 1, 1}, 0},
      {"four and a half steps run four and carry the half", 0, Repeat(4.5 / 60, 1), {4}, kHalfStep},
      {"five steps are a stall", 0, Repeat(5.0 / 60, 1), {4}, 0},
      {"a stall of hours, or of no end, is one of 0.5 s", kHalfStep, Repeat(36000, 1) + Repeat(kInf, 1), {4, 4}, 0},
      {"paused: no steps, the carried time reset", kHalfStep, Repeat(1.0 / 60, 3, true), {0, 0, 0}, 0},
      {"paused through a stall", 0, Repeat(0.5, 1, true), {0}, 0},
      // Had the half step survived the pause, the first 120 Hz frame back would run one.
      {"back from a pause starts from zero", kHalfStep,
       Repeat(1.0 / 60, 2, true) + Repeat(1.0 / 120, 4), {0, 0, 0, 1, 0, 1}, 0},
      {"no time passed: no step, the carry kept", kTicksPerStep - 1, Repeat(0, 3), {0, 0, 0}, kTicksPerStep - 1},
      {"no time from the start: no step", 0, Repeat(0, 1), {0}, 0},
      {"a clock that ran backwards or reads no number counts nothing", kHalfStep,
       Repeat(-1.0 / 60, 1) + Repeat(kNaN, 1), {0, 0}, kHalfStep},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The loop indexes both lists by frame, so a row with unequal lengths has to stop here.
    ASSERT_EQ(row.frames.size(), row.steps.size());
    int64_t carried = row.carriedIn;
    for (size_t i = 0; i < row.frames.size(); ++i) {
      const StepPlan plan = PlanSteps(row.frames[i].elapsed, carried, row.frames[i].paused);
      ASSERT_EQ(plan.steps, row.steps[i]) << "frame " << i + 1;
      // The remainder is never negative and always less than a full step. A violation ends the
      // test at once, because each later frame builds on this value.
      ASSERT_GE(plan.carriedTicks, 0) << "frame " << i + 1;
      ASSERT_LT(plan.carriedTicks, kTicksPerStep) << "frame " << i + 1;
      carried = plan.carriedTicks;
    }
    EXPECT_EQ(carried, row.carriedOut);
  }
}

TEST(StepPlanTest, TheCarriedTimeReadsInSeconds) {
  // One and a half steps of time: one runs, and the half left over reads as 0.5 / 60 s, about 8.3
  // ms.
  const StepPlan plan = PlanSteps(1.5 / 60, 0, false);
  EXPECT_EQ(plan.steps, 1);
  EXPECT_EQ(plan.carriedTicks, kHalfStep);
  EXPECT_DOUBLE_EQ(CarriedSeconds(plan), 0.5 / 60);
}

}  // namespace
}  // namespace qv
