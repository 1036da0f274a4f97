// Letter spacing drawn: TextSpacing moves each character after the first of a
// line by its place times the spacing, in the text's own units.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Text.h"
#include "render/RenderFixture.h"
#include "ui/TextSpacing.h"

namespace {

using qv::Rect;
using qv::test::Rgba;

bool Dark(Rgba p) { return p.r < 128; }

class TextSpacingRenderTest : public qv::test::RenderFixture {
 protected:
  TextSpacingRenderTest() {
    Picture("White", {0, 0}, {720, 1280}, {1, 1, 1, 1});
    label_ = &Widget("Label", {0, 200}, {600, 200});
    text_ = label_->AddComponent<qv::Text>();
    text_->text = "III";
    text_->fontSize = 80;
    text_->alignment = qv::Text::Align::Left;
  }
  static constexpr Rect kLabel{-300, 100, 600, 200};

  // Where each run of inked columns starts, left to right, in design units
  // (a pixel is two units here).
  std::vector<float> GlyphStarts() {
    Draw();
    std::vector<float> starts;
    bool inked = false;
    for (float x = kLabel.x; x < kLabel.x + kLabel.w; x += 2) {
      const bool dark = CountIn({x, kLabel.y, 2, kLabel.h}, Dark) > 0;
      if (dark && !inked) starts.push_back(x);
      inked = dark;
    }
    return starts;
  }

  qv::GameObject* label_;
  qv::Text* text_;
};

TEST_F(TextSpacingRenderTest, EachCharacterMovesByItsPlaceTimesTheSpacing) {
  const std::vector<float> plain = GlyphStarts();
  ASSERT_EQ(plain.size(), 3u);
  auto* spacing = label_->AddComponent<TextSpacing>();
  for (const float units : {4.0f, 12.0f, -2.0f}) {
    SCOPED_TRACE(units);
    spacing->SetEnabled(false);
    spacing->_textSpacing = units;
    spacing->SetEnabled(true);
    const std::vector<float> spaced = GlyphStarts();
    ASSERT_EQ(spaced.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
      // A pixel is two units: the measure is good to one pixel.
      EXPECT_NEAR(spaced[i] - plain[i], units * static_cast<float>(i), 2.1f) << "character " << i;
    }
  }
  spacing->_textSpacing = 6;
  spacing->Apply();
  EXPECT_NEAR(GlyphStarts()[2] - plain[2], 12, 2.1f) << "a changed spacing applied while it is on";
  spacing->SetEnabled(false);
  EXPECT_EQ(GlyphStarts(), plain) << "switched off, the text is as it was";
}

}  // namespace
