#include "platform/render/ParticleBurst.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "render/RenderFixture.h"

namespace qv::test {
namespace {

using ShowcaseTest = RenderFixture;

// Every widget kind in one frame, kept as a PNG in the test temp folder
// (quorvex-showcase.png) for a person to look at.
TEST_F(ShowcaseTest, EveryWidgetKindDrawsInOneFrame) {
  renderer().SetClearColor({0.1f, 0.1f, 0.15f, 1});
  Picture("Board", {0, 0}, {640, 640}, {0.93f, 0.89f, 0.80f, 1});
  Image& tile = Picture("Tile", {-160, 160}, {200, 200}, {0.96f, 0.69f, 0.47f, 1});
  Text& number = *Widget("Number", {0, 0}, {200, 200}, &tile.gameObject()).AddComponent<Text>();
  number.text = "2048";
  number.fontSize = 64;
  number.style = Text::Style::Bold;
  number.color = {1, 1, 1, 1};
  number.outline = true;
  number.outlineColor = {0.5f, 0.2f, 0, 1};

  Image& timer = Picture("Timer", {160, 160}, {200, 200}, {0.2f, 0.6f, 0.9f, 1});
  timer.fill = Image::Fill::Radial360;
  timer.fillAmount = 0.7f;

  GameObject& faded = Widget("Faded", {-160, -160}, {10, 10});
  faded.AddComponent<CanvasGroup>()->alpha = 0.4f;
  Picture("Ghost", {0, 0}, {200, 200}, {0, 0, 0, 1}, &faded);

  Image& turned = Picture("Turned", {160, -160}, {150, 150}, {0.4f, 0.8f, 0.3f, 1});
  turned.gameObject().SetLocalRotation(30);

  Text& title = *Widget("Title", {0, 480}, {700, 160}).AddComponent<Text>();
  title.text = "QUORVEX 分数";
  title.fontSize = 72;
  title.letterSpacing = 6;
  title.color = {1, 0.85f, 0.3f, 1};

  auto& burst = *Widget("Burst", {0, -450}, {10, 10}).AddComponent<ParticleBurst>();
  burst.count = 60;
  burst.startColor = {1, 0.3f, 0.2f, 1};
  burst.endColor = {1, 0.9f, 0.2f, 0.3f};
  burst.Play();
  for (int i = 0; i < 20; ++i) scene().RunFrameCalls();

  Draw();
  const auto file = std::filesystem::path(::testing::TempDir()) / "quorvex-showcase.png";
  ASSERT_TRUE(renderer().SavePng(file));
  RecordProperty("picture", file.string());

  EXPECT_RGB(At({0, -640 + 10}), 26, 26, 38);  // the canvas's bottom edge, outside the board
  EXPECT_RGB(At({-160 + 90, 160 + 90}), 245, 176, 120);  // the tile's corner, clear of the number
  // The ghost: 40 % black over the board.
  EXPECT_RGB(At({-160, -160}), 142, 136, 122);
}

}  // namespace
}  // namespace qv::test
