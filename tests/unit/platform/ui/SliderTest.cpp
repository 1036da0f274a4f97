#include "platform/ui/Slider.h"

#include <vector>

#include "unit/platform/ui/UiFixture.h"

namespace qv::test {
namespace {

// A 200-wide slider from 0 to 10 centred at (0, 100), its fill a child with
// its pivot at the left end.
class SliderTest : public UiFixture {
 protected:
  SliderTest() {
    GameObject& track = Widget("Slider", {0, 100}, {200, 40});
    track.AddComponent<Image>();
    Image& fillImage = Picture("Fill", {-100, 0}, {0, 40}, &track);
    fill = fillImage.gameObject().GetComponent<RectTransform>();
    fill->pivot = {0, 0.5f};
    slider = track.AddComponent<Slider>();
    slider->maxValue = 10;
    slider->fillRect = fill;
    slider->onValueChanged.AddListener([this](float v) { heard.push_back(v); });
  }

  Slider* slider = nullptr;
  RectTransform* fill = nullptr;
  std::vector<float> heard;
};

TEST_F(SliderTest, PressingAndDraggingSetTheValueAndTheFill) {
  Press({-50, 100});  // a quarter along
  EXPECT_NEAR(slider->value(), 2.5f, 1e-4);
  EXPECT_NEAR(fill->size.x, 50, 1e-3);

  MoveTo({50, 110});  // three quarters, a little off the line
  EXPECT_NEAR(slider->value(), 7.5f, 1e-4);
  EXPECT_NEAR(fill->size.x, 150, 1e-3);

  MoveTo({400, 100});  // beyond the end
  Release({400, 100});
  EXPECT_NEAR(slider->value(), 10, 1e-4);
  EXPECT_NEAR(fill->size.x, 200, 1e-3);
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_NEAR(heard[0], 2.5f, 1e-4);
  EXPECT_NEAR(heard[2], 10, 1e-4);
}

TEST_F(SliderTest, ValuesStayInRangeAndListenersHearRealChanges) {
  slider->minValue = 2;
  slider->SetValue(-5);
  EXPECT_EQ(slider->value(), 2);
  slider->SetValue(2);
  slider->SetValueWithoutNotify(6);
  EXPECT_EQ(slider->value(), 6);
  EXPECT_NEAR(fill->size.x, 100, 1e-3);  // halfway from 2 to 10
  EXPECT_NEAR(slider->normalizedValue(), 0.5f, 1e-5);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0], 2);
}

TEST_F(SliderTest, IgnoresThePointerWhileNotInteractable) {
  slider->interactable = false;
  Press({50, 100});
  MoveTo({90, 100});
  Release({90, 100});
  EXPECT_EQ(slider->value(), 0);
  EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace qv::test
