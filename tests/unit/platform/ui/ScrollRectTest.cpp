#include "platform/ui/ScrollRect.h"

#include <vector>

#include "unit/platform/ui/UiFixture.h"

namespace qv::test {
namespace {

// A 400-wide viewport over 1200-wide content whose pivot is its left edge:
// the content's left edge runs from -200 (position 0) to -1000 (position 1).
class ScrollRectTest : public UiFixture {
 protected:
  ScrollRectTest() : view(Widget("View", {0, 0}, {400, 300})), content(Widget("Content", {-200, 0}, {1200, 300}, &view)) {
    view.AddComponent<Image>();
    content.GetComponent<RectTransform>()->pivot = {0, 0.5f};
    scroll = view.AddComponent<ScrollRect>();
    scroll->content = content.GetComponent<RectTransform>();
    scroll->onValueChanged.AddListener([this](float v) { changes.push_back(v); });
    scroll->onBeginDrag.AddListener([this] { ++begins; });
    scroll->onEndDrag.AddListener([this] { ++ends; });
  }

  float ContentLeft() const { return content.localPosition().x; }

  GameObject& view;
  GameObject& content;
  ScrollRect* scroll = nullptr;
  std::vector<float> changes;
  int begins = 0;
  int ends = 0;
};

TEST_F(ScrollRectTest, NormalisedPositionPlacesTheContentWithinItsEnds) {
  EXPECT_FLOAT_EQ(scroll->normalizedPosition(), 0);
  struct Case {
    float set;
    float read;
    float left;
  };
  const Case cases[] = {{1, 1, -1000}, {0.5f, 0.5f, -600}, {0.25f, 0.25f, -400}, {1.7f, 1, -1000}, {-3, 0, -200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    scroll->SetNormalizedPosition(c.set);
    EXPECT_NEAR(scroll->normalizedPosition(), c.read, 1e-5);
    EXPECT_NEAR(ContentLeft(), c.left, 1e-3);
  }
}

TEST_F(ScrollRectTest, ValueChangedHearsRealChangesOnly) {
  scroll->SetNormalizedPosition(0.5f);
  scroll->SetNormalizedPosition(0.5f);
  scroll->SetNormalizedPosition(2);
  scroll->SetNormalizedPosition(1);
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_NEAR(changes[0], 0.5f, 1e-5);
  EXPECT_NEAR(changes[1], 1, 1e-5);
}

TEST_F(ScrollRectTest, DraggingMovesTheContentWithThePointerAndStopsAtTheEnds) {
  Press({0, 0});
  EXPECT_EQ(begins, 0);  // a press alone is no drag
  MoveTo({-300, 0});
  EXPECT_EQ(begins, 1);
  EXPECT_TRUE(scroll->isDragging());
  EXPECT_NEAR(ContentLeft(), -500, 1e-3);  // follows the pointer from the press, threshold included
  EXPECT_NEAR(scroll->normalizedPosition(), 300.0f / 800.0f, 1e-5);

  MoveTo({-2000, 0});  // far past the right end
  EXPECT_NEAR(scroll->normalizedPosition(), 1, 1e-5);
  EXPECT_NEAR(ContentLeft(), -1000, 1e-3);

  MoveTo({-500, 0});  // back: the content follows the pointer again, not a remembered overshoot
  EXPECT_NEAR(ContentLeft(), -700, 1e-3);
  Release({-500, 0});
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(scroll->isDragging());
  EXPECT_FALSE(changes.empty());

  MoveTo({300, 0});  // released: moving no longer scrolls
  EXPECT_NEAR(ContentLeft(), -700, 1e-3);
}

TEST_F(ScrollRectTest, DragDistancesAreTakenInTheViewportsOwnSpace) {
  view.SetLocalScale(0.5f);  // a pointer move of 100 units is 200 units inside
  Press({0, 0});
  MoveTo({-100, 0});
  EXPECT_NEAR(ContentLeft(), -400, 1e-3);
  EXPECT_NEAR(scroll->normalizedPosition(), 0.25f, 1e-5);
}

TEST_F(ScrollRectTest, ContentNarrowerThanTheViewportStaysPut) {
  content.GetComponent<RectTransform>()->size.x = 300;
  Press({0, 0});
  MoveTo({-150, 0});
  Release({-150, 0});
  EXPECT_NEAR(ContentLeft(), -200, 1e-3);
  EXPECT_EQ(scroll->normalizedPosition(), 0);
}

}  // namespace
}  // namespace qv::test
