/*
 * Sends pointer events between frames and checks what a component sees while the frames run. The
 * watcher adds one entry per frame, so the list of steps also shows in which frame a press or
 * release was visible. Events have to be sent before the Frame() that should see them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/FrameLoop.h"
#include "support/EngineFixture.h"

namespace qv::test {
namespace {

// Writes what the pointer looked like at each of its steps: D pressed this
// frame, H held, U released this frame, - nothing.
class PointerWatch : public Component {
 public:
  std::vector<std::string> steps;

 protected:
  void OnFrame() override {
    const Input& input = engine().input;
    std::string seen;
    if (input.GetPointerDown()) seen += 'D';
    if (input.GetPointer()) seen += 'H';
    if (input.GetPointerUp()) seen += 'U';
    steps.push_back(seen.empty() ? "-" : seen);
  }
};

class InputTest : public EngineFixture {
 protected:
  InputTest() : loop_(engine_, *scene_) { watch_ = scene_->CreateObject("watch").AddComponent<PointerWatch>(); }
  // No time passes: only the number of frames matters here.
  void Frame() { loop_.Frame(0); }

  FrameLoop loop_;
  PointerWatch* watch_;
};

TEST_F(InputTest, PressHeldAndReleaseBelongToTheirFrames) {
  Input& input = engine_.input;
  Frame();
  input.PointerDown({10, 10});
  Frame();
  Frame();
  input.PointerMove({30, 10});
  Frame();
  input.PointerUp({30, 10});
  Frame();
  Frame();
  // The press shows for one frame together with held (DH), held goes on through the move, and the
  // release frame shows U without H.
  EXPECT_EQ(watch_->steps, (std::vector<std::string>{"-", "DH", "H", "H", "U", "-"}));
  EXPECT_EQ(input.pointerPosition(), (Vec2{30, 10}));
}

// Both events arrive before the frame, so it reports D and U but not H, as the pointer is already
// up. The next frame sees neither.
TEST_F(InputTest, AQuickTapWithinOneFrameStillPressesAndReleases) {
  engine_.input.PointerDown({5, 5});
  engine_.input.PointerUp({5, 5});
  Frame();
  Frame();
  EXPECT_EQ(watch_->steps, (std::vector<std::string>{"DU", "-"}));
}

// The second down starts no press but still moves the pointer to {8, 8}.
TEST_F(InputTest, ASecondDownWhileHeldIsNoNewPress) {
  engine_.input.PointerDown({5, 5});
  Frame();
  engine_.input.PointerDown({8, 8});
  Frame();
  EXPECT_EQ(watch_->steps, (std::vector<std::string>{"DH", "H"}));
  EXPECT_EQ(engine_.input.pointerPosition(), (Vec2{8, 8}));
}

TEST_F(InputTest, ViewportCountsFromTheBottomLeft) {
  Input& input = engine_.input;
  input.SetScreenSize({400, 800});
  input.PointerMove({100, 600});
  // 100 of 400 across is 0.25 and 600 of 800 up is 0.75. The way back gives 0.5 × 400 = 200 and
  // 0.1 × 800 = 80.
  EXPECT_EQ(input.ViewportPosition(), (Vec2{0.25f, 0.75f}));
  EXPECT_EQ(input.ViewportToScreen({0.5f, 0.1f}), (Vec2{200, 80}));
}

}  // namespace
}  // namespace qv::test
