// A hidden part of the scene that may show next (a panel, the board behind
// one) has its labels rasterised ahead over quiet frames, so the frame that
// shows it rasterises nothing and draws what a label made on the spot draws.
// Each part is held until it has shown and had its first frames to take what
// was made, until it is gone, or until newer parts push it out.
#include <string>
#include <vector>

#include "platform/ui/Text.h"
#include "render/RenderFixture.h"

namespace qv::test {
namespace {

constexpr Color kWhite{1, 1, 1, 1};

class PreparedAheadTest : public RenderFixture {
 protected:
  PreparedAheadTest() {
    Picture("Ground", {0, 0}, {720, 1280}, {0.1f, 0.2f, 0.3f, 1});
    panel_ = &Widget("Panel", {0, 0}, {600, 400});
    Label("Title", "Paused", {0, 100});
    Label("Button", "Continue", {0, -100});
  }

  Text& Label(const std::string& name, const std::string& text, Vec2 position) {
    Text& label = *Widget(name, position, {500, 120}, panel_).AddComponent<Text>();
    label.text = text;
    label.fontSize = 64;
    label.color = kWhite;
    label.outline = true;
    return label;
  }

  void DrawFrames(int frames) {
    for (int i = 0; i < frames; ++i) Draw();
  }

  // Light pixels in the panel's area: its labels drawn.
  int LabelPixels() const {
    return CountIn({-300, -200, 600, 400}, [](const Rgba& p) { return p.r > 200 && p.g > 200 && p.b > 200; });
  }

  GameObject* panel_ = nullptr;
};

TEST_F(PreparedAheadTest, AHiddenPanelsLabelsAreMadeAheadAndTheFrameShowingItMakesNone) {
  DrawFrames(1);
  const int whenDrawnOnTheSpot = LabelPixels();
  ASSERT_GT(whenDrawnOnTheSpot, 0);
  panel_->SetActive(false);
  DrawFrames(TextCache::kIdleFrames + 1);  // the labels drawn once have aged out
  ASSERT_EQ(renderer().cachedTexts(), 0u);
  const int64_t madeBefore = renderer().labelsRasterised();

  renderer().PrepareAheadFor(*panel_);
  DrawFrames(3);  // a headless frame is quiet: one label a frame
  EXPECT_EQ(renderer().labelsRasterised(), madeBefore + 2);
  EXPECT_EQ(renderer().cachedTexts(), 0u) << "held for the panel, not the cache";

  panel_->SetActive(true);
  DrawFrames(1);
  EXPECT_EQ(renderer().labelsRasterised(), madeBefore + 2) << "the showing frame made none";
  EXPECT_EQ(renderer().cachedTexts(), 2u);
  EXPECT_EQ(LabelPixels(), whenDrawnOnTheSpot);
}

TEST_F(PreparedAheadTest, APanelArmedWhileItShowsKeepsItsLabelsOnceItHasGone) {
  // Armed as it leaves, the labels it has just drawn are kept for it instead
  // of ageing out of the cache.
  DrawFrames(1);
  const int64_t drawn = renderer().labelsRasterised();
  renderer().PrepareAheadFor(*panel_);
  DrawFrames(2);
  panel_->SetActive(false);
  DrawFrames(TextCache::kIdleFrames + 5);
  EXPECT_EQ(renderer().cachedTexts(), 0u);
  panel_->SetActive(true);
  DrawFrames(1);
  EXPECT_EQ(renderer().labelsRasterised(), drawn) << "nothing made twice";
  EXPECT_GT(LabelPixels(), 0);
}

TEST_F(PreparedAheadTest, WhatAShownPartDoesNotTakeGoesAfterItsFirstFrames) {
  Text& changed = Label("Score", "0", {0, 0});
  panel_->SetActive(false);
  renderer().PrepareAheadFor(*panel_);
  DrawFrames(4);
  const int64_t made = renderer().labelsRasterised();
  changed.text = "120";  // set as the panel opens: what was made for "0" is of no use
  panel_->SetActive(true);
  DrawFrames(AheadPreparer::kTakingFrames + TextCache::kIdleFrames + 1);
  EXPECT_EQ(renderer().labelsRasterised(), made + 1) << "only the changed label made on the spot";
  panel_->SetActive(false);
  renderer().PrepareAheadFor(*panel_);
  DrawFrames(4);
  EXPECT_EQ(renderer().labelsRasterised(), made + 1) << "the three kept by the cache taken for it";
}

TEST_F(PreparedAheadTest, ThePartsArmedFirstGoWhenMoreAreArmedThanAreHeld) {
  panel_->SetActive(false);
  renderer().PrepareAheadFor(*panel_);
  DrawFrames(3);
  const int64_t made = renderer().labelsRasterised();
  std::vector<GameObject*> others;
  for (size_t i = 0; i < AheadPreparer::kParts; ++i) {
    GameObject& other = Widget("Other" + std::to_string(i), {0, 0}, {10, 10});
    other.SetActive(false);
    renderer().PrepareAheadFor(other);
  }
  panel_->SetActive(true);
  DrawFrames(1);
  EXPECT_EQ(renderer().labelsRasterised(), made + 2) << "the panel's labels were let go";
}

}  // namespace
}  // namespace qv::test
