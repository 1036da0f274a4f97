// Block numbers of one to four digits must be as large as the tile allows and
// never spill out of it.
#include <gtest/gtest.h>

#include <string>

#include "assetgen/Painter.h"
#include "assetgen/TextFit.h"

namespace qv::assetgen {
namespace {

TEST(FitPointSize, TheTighterSideOfTheBoxDecides) {
  // Ink 100x50 at 200 pt. A wide box is limited by height, a narrow one by width.
  EXPECT_EQ(FitPointSize(100, 50, 200, 1000, 25), 100);
  EXPECT_EQ(FitPointSize(100, 50, 200, 30, 1000), 60);
  EXPECT_EQ(FitPointSize(100, 50, 200, 100, 50), 200);
  // Rounds down so the ink never exceeds the box.
  EXPECT_EQ(FitPointSize(100, 50, 200, 99.9f, 1000), 199);
}

TEST(FitPointSize, DegenerateInputsGiveTheSmallestSize) {
  EXPECT_EQ(FitPointSize(0, 50, 200, 100, 100), 1);
  EXPECT_EQ(FitPointSize(100, 50, 0, 100, 100), 1);
  EXPECT_EQ(FitPointSize(100, 50, 200, 0.1f, 0.1f), 1);
}

// Sets real numbers in the installed rounded face, as the blocks are drawn.
class BlockNumber : public ::testing::Test {
 protected:
  static constexpr const char* kFontFolder = "/usr/share/fonts/truetype/comfortaa";

  InkBox DrawWhite(const std::string& text, Box box) {
    Picture picture{"test", "number.png", 112, 112, {TextLayer{text, "Comfortaa-Bold.ttf", box, {1, 1, 1, 1}, {}, {}}}};
    const auto image = painter_.Draw(picture);
    EXPECT_TRUE(image.has_value());
    if (!image) return {};
    Mask ink(image->width, image->height);
    for (int y = 0; y < ink.height; ++y) {
      for (int x = 0; x < ink.width; ++x) ink(x, y) = image->pixels[static_cast<std::size_t>(y * ink.width + x)].a;
    }
    return InkBounds(ink, 0.0f);
  }

  void SetUp() override { ASSERT_TRUE(ttf_.Ok()); }
  void TearDown() override {
    for (const auto& line : diagnostics_.Lines()) ADD_FAILURE() << line;
  }

  TtfSession ttf_;
  Diagnostics diagnostics_;
  Painter painter_{kFontFolder, diagnostics_};
};

TEST_F(BlockNumber, EveryDigitCountFitsItsBoxAndFillsIt) {
  const Box box{14, 30, 98, 82};  // 84 x 52
  int previousHeight = 1000;
  for (const char* text : {"2", "64", "512", "8192"}) {
    SCOPED_TRACE(text);
    const InkBox ink = DrawWhite(text, box);
    ASSERT_FALSE(ink.Empty());
    EXPECT_GE(ink.left, 14);
    EXPECT_LE(ink.right, 98);
    EXPECT_GE(ink.top, 30);
    EXPECT_LE(ink.bottom, 82);
    // As large as fits: one side of the box is (nearly) filled.
    EXPECT_TRUE(ink.Width() >= 84 - 4 || ink.Height() >= 52 - 4) << ink.Width() << "x" << ink.Height();
    // More digits never make the number taller.
    EXPECT_LE(ink.Height(), previousHeight + 1);
    previousHeight = ink.Height();
    // Centred on its ink, within a pixel.
    EXPECT_LE(std::abs((ink.left + ink.right) - (14 + 98)), 2);
    EXPECT_LE(std::abs((ink.top + ink.bottom) - (30 + 82)), 2);
  }
}

TEST_F(BlockNumber, AMissingFontIsAnErrorNotACrash) {
  Picture picture{"blocks.json", "UI/S/2.png", 16, 16, {TextLayer{"2", "NoSuchFont.ttf", {0, 0, 16, 16}, {1, 1, 1, 1}, {}, {}}}};
  EXPECT_FALSE(painter_.Draw(picture).has_value());
  ASSERT_EQ(diagnostics_.Lines().size(), 1u);
  EXPECT_NE(diagnostics_.Lines()[0].find("blocks.json"), std::string::npos);
  EXPECT_NE(diagnostics_.Lines()[0].find("NoSuchFont.ttf"), std::string::npos);
  diagnostics_ = Diagnostics{};
}

}  // namespace
}  // namespace qv::assetgen
