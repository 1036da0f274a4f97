// A press that lands on a pointer sink is its widgets' alone: code reading
// the pointer directly (the board's aim) sees nothing of it, from the press
// through the drag to the release.
#include "platform/ui/PointerSink.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "platform/render/CanvasMapping.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace qv::test {
namespace {

class Sink : public Component, public PointerSink {};

// Reads the pointer the way the board does, straight from Input.
class DirectReader : public Component {
 public:
  int presses = 0;
  int heldSteps = 0;
  int releases = 0;

 protected:
  void OnFrame() override {
    const Input& input = engine().input;
    presses += input.GetPointerDown() ? 1 : 0;
    heldSteps += input.GetPointer() ? 1 : 0;
    releases += input.GetPointerUp() ? 1 : 0;
  }
};

// The game's loop over a scene: a reader of the pointer, and a strip at the
// bottom that sinks the presses on it, holding a button.
class PointerSinkTest : public ::testing::Test {
 protected:
  PointerSinkTest() : engine_(HeadlessOptions()), scene_(std::make_unique<Scene>(engine_)), loop_(engine_, *scene_) {
    engine_.log.SetEcho(false);
    reader = scene_->CreateObject("Board").AddComponent<DirectReader>();
    GameObject& strip = scene_->CreateObject("Strip");
    strip.SetLocalPosition(kOnStrip);
    strip.AddComponent<RectTransform>()->size = {720, 100};
    strip.AddComponent<Image>();
    sink = strip.AddComponent<Sink>();
    strip.AddComponent<Button>()->onClick.AddListener([this] { ++clicks; });
  }
  ~PointerSinkTest() override { scene_.reset(); }

  Vec2 Screen(Vec2 design) const { return CanvasMapping(engine_.input.screenSize()).DesignToScreen(design); }
  void Press(Vec2 design) {
    engine_.input.PointerDown(Screen(design));
    loop_.Step();
  }
  void Move(Vec2 design) {
    engine_.input.PointerMove(Screen(design));
    loop_.Step();
  }
  void Release(Vec2 design) {
    engine_.input.PointerUp(Screen(design));
    loop_.Step();
  }

  static constexpr Vec2 kOnStrip{0, -590};
  static constexpr Vec2 kOffStrip{0, 0};

  Engine engine_;
  std::unique_ptr<Scene> scene_;
  FrameLoop loop_;
  DirectReader* reader = nullptr;
  Sink* sink = nullptr;
  int clicks = 0;
};

TEST_F(PointerSinkTest, APressOnTheSinkReachesItsButtonAndNothingThatReadsThePointer) {
  Press(kOnStrip);
  Move(kOnStrip + Vec2{2, 0});
  Release(kOnStrip + Vec2{2, 0});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(reader->presses + reader->heldSteps + reader->releases, 0);

  Press(kOffStrip);
  Release(kOffStrip);
  EXPECT_EQ(reader->presses, 1) << "the pointer is the game's again after the release";
  EXPECT_EQ(reader->heldSteps, 1);
  EXPECT_EQ(reader->releases, 1);
}

TEST_F(PointerSinkTest, ThePressDecidesWhoseTheWholeTouchIs) {
  Press(kOnStrip);
  Move(kOffStrip);
  Release(kOffStrip);
  EXPECT_EQ(reader->presses + reader->heldSteps + reader->releases, 0) << "dragged off the sink, still the sink's";

  Press(kOffStrip);
  Move(kOnStrip);
  Release(kOnStrip);
  EXPECT_EQ(reader->presses, 1);
  EXPECT_EQ(reader->releases, 1) << "dragged onto the sink, still the game's";
  EXPECT_EQ(clicks, 0);
}

TEST_F(PointerSinkTest, ADisabledSinkKeepsNothing) {
  sink->SetEnabled(false);
  Press(kOnStrip);
  Release(kOnStrip);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(reader->presses, 1);
  EXPECT_EQ(reader->releases, 1);
}

}  // namespace
}  // namespace qv::test
