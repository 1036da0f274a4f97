// A shut pointer gate keeps presses and releases from the widgets under it,
// while still catching the pointer so nothing below takes it instead.
#include "platform/ui/PointerGate.h"

#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "unit/platform/ui/UiFixture.h"

namespace qv::test {
namespace {

class Gate : public Component, public PointerGate {
 public:
  bool PointerOpen() const override { return open; }
  bool open = true;
};

// A panel with a gate holding a button and a slider, over a button of its own
// drawn below it.
class PointerGateTest : public UiFixture {
 protected:
  PointerGateTest() {
    Image& under = Picture("Under", kButton, {200, 100});
    under.gameObject().AddComponent<Button>()->onClick.AddListener([this] { ++underClicks; });
    GameObject& panel = Widget("Panel", {0, 0}, {720, 600});
    gate = panel.AddComponent<Gate>();
    Image& face = Picture("Button", kButton, {200, 100}, &panel);
    face.gameObject().AddComponent<Button>()->onClick.AddListener([this] { ++clicks; });
    GameObject& track = Widget("Slider", {0, 150}, {200, 40}, &panel);
    track.AddComponent<Image>();
    slider = track.AddComponent<Slider>();
    slider->maxValue = 10;
  }

  static constexpr Vec2 kButton{0, -100};
  Gate* gate = nullptr;
  Slider* slider = nullptr;
  int clicks = 0;
  int underClicks = 0;
};

TEST_F(PointerGateTest, AShutGateTakesTapsAndDragsAwayFromItsWidgetsAndWhatIsBelow) {
  gate->open = false;
  Tap(kButton);
  Press({50, 150});
  MoveTo({90, 150});
  Release({90, 150});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(underClicks, 0) << "the shut panel still covers what is below it";
  EXPECT_EQ(slider->value(), 0);

  gate->open = true;
  Tap(kButton);
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerGateTest, AGateShuttingBetweenPressAndReleaseCancelsTheClick) {
  Press(kButton);
  gate->open = false;
  Release(kButton);
  EXPECT_EQ(clicks, 0);
}

TEST_F(PointerGateTest, ADisabledGateDoesNotShutAnything) {
  gate->open = false;
  gate->SetEnabled(false);
  Tap(kButton);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace qv::test
