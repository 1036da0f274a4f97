/*
 * Feeds a StaticLayerPlan short scripted frames and checks, frame by frame, how many leading
 * widgets it holds in the layer and whether the layer must be redrawn. Strings of looks become
 * chained signatures, which go to the plan in order. The plan remembers earlier frames, so a
 * frame's expected result depends on those before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/StaticLayerPlan.h"

namespace qv::test {
namespace {

// A frame as the renderer sees it: one letter per widget, its look. The
// signatures chain the looks as the renderer's do.
std::vector<uint64_t> Signatures(const std::string& looks) {
  // Entry n covers the first n looks, so a changed look alters its own entry and those after it:
  // "ab" gives 7, 314, 9832. An empty frame still yields the seed.
  std::vector<uint64_t> out{7};
  for (char look : looks) out.push_back(out.back() * 31 + static_cast<unsigned char>(look));
  return out;
}

struct Frame {
  std::string looks;
  size_t held;
  bool redraw;
};

// Takes the plan by reference, so a second call carries on from the first one's last frame.
void Play(StaticLayerPlan& plan, const std::vector<Frame>& frames) {
  for (size_t i = 0; i < frames.size(); ++i) {
    SCOPED_TRACE("frame " + std::to_string(i) + ": " + frames[i].looks);
    const StaticLayerPlan::Decision decision = plan.Plan(Signatures(frames[i].looks));
    EXPECT_EQ(decision.held, frames[i].held);
    EXPECT_EQ(decision.redraw, frames[i].redraw);
  }
}

TEST(StaticLayerPlan, HoldsTheLeadingRunThatStaysTheSameAndRedrawsItOnlyWhenItChanges) {
  struct Case {
    std::string name;
    std::vector<Frame> frames;
  };
  const Case cases[] = {
      {"a still frame settles, is drawn once and then reused whole",
       {{"abc", 0, false}, {"abc", 0, false}, {"abc", 3, true}, {"abc", 3, false}, {"abc", 3, false}}},
      {"a widget moving every frame ends the run; what follows it is drawn over the layer",
       {{"ab1d", 0, false}, {"ab2d", 0, false}, {"ab3d", 2, true}, {"ab4d", 2, false}, {"ab5d", 2, false}}},
      {"a change inside the run draws a shorter one, then the longer one once it settles again",
       {{"abcX", 0, false},
        {"abcX", 0, false},
        {"abcX", 4, true},
        {"aBcX", 1, true},
        {"aBcX", 1, false},
        {"aBcX", 4, true},
        {"aBcX", 4, false}}},
      {"a widget changing every other frame does not redraw the layer every frame",
       {{"ab1", 0, false}, {"ab2", 0, false}, {"ab1", 2, true}, {"ab2", 2, false}, {"ab1", 2, false}, {"ab2", 2, false}}},
      {"a widget added after the run keeps it; one taken out of it redraws what is left",
       {{"ab", 0, false}, {"ab", 0, false}, {"ab", 2, true}, {"abz", 2, false}, {"a", 1, true}}},
      {"nothing that stays the same: no layer at all",
       {{"1", 0, false}, {"2", 0, false}, {"3", 0, false}, {"", 0, false}, {"", 0, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh plan for each case, or the frames of the previous one would count towards settling.
    StaticLayerPlan plan;
    Play(plan, c.frames);
  }
}

TEST(StaticLayerPlan, ALostLayerIsDrawnAgainBeforeItIsUsed) {
  StaticLayerPlan plan;
  Play(plan, {{"abc", 0, false}, {"abc", 0, false}, {"abc", 3, true}});
  // Only the drawn layer is lost: the same three widgets are held on the very next frame, with a
  // redraw but no new settling.
  plan.Forget();
  Play(plan, {{"abc", 3, true}, {"abc", 3, false}});
}

}  // namespace
}  // namespace qv::test
