/*
 * Scenes are written as JSON, loaded through the scene loader, and the components that come out
 * are compared with what the JSON said. Each test hands its text to Load, which stores it as a
 * resource and then loads that resource as the scene, after which widgets are found by their path.
 * A handler registered before loading records its argument in a member, so a click shows that the
 * button's entry was bound with its argument. A second scene holds a value the loader refuses, and
 * there the result of the load and the log are checked instead.
 */
#include "platform/ui/UiTypes.h"

#include <string>

#include "platform/render/ParticleBurst.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "support/SceneFileFixture.h"

namespace qv::test {
namespace {

// Widgets written in a scene file, loaded through the registered types.
class UiTypesTest : public SceneFileFixture {
 protected:
  // Registration happens in the constructor so that the name is known before a scene mentions it.
  // The handler writes to the fixture, where the test can read the level.
  UiTypesTest() { handlers_.Register("Game.Start", [this](int level) { started = level; }); }

  // The file has to be written before the load, which names the same path without its extension.
  // The result is the loader's own, so a test can expect a refusal as well as a success.
  bool Load(const std::string& json) {
    WriteResource("Scenes/Ui.json", json);
    return LoadScene("Scenes/Ui");
  }
  Engine& engine() { return engine_; }
  Scene& scene() { return *scene_; }

  // -1 is no level used by these scenes, so a 3 can only come from the handler having run.
  int started = -1;
};

TEST_F(UiTypesTest, EveryWidgetReadsItsFieldsFromTheSceneFile) {
  // The "@" references to Row and Fill name children that stand later in the text than the
  // components pointing at them, so this also covers references to objects not yet read.
  ASSERT_TRUE(Load(R"json({ "objects": [
    { "name": "Canvas", "components": [ { "type": "RectTransform", "size": [720, 1280] },
                                        { "type": "CanvasGroup", "alpha": 0.5, "blocksRaycasts": false, "interactable": false } ],
      "children": [
      { "name": "Play", "components": [
          { "type": "RectTransform", "size": [300, 120], "pivot": [0, 1] },
          { "type": "Image", "color": "#FF0000", "raycastTarget": false, "fill": "Radial360", "fillAmount": 0.25,
            "fillClockwise": false, "preserveAspect": true },
          { "type": "Button", "interactable": false, "onClick": ["Game.Start(3)"] } ] },
      { "name": "Label", "components": [
          { "type": "RectTransform" },
          { "type": "Text", "text": "Best", "fontSize": 48, "color": "white", "alignment": "BottomRight", "style": "Bold",
            "raycastTarget": true, "outline": true, "outlineColor": "#00000080", "outlineWidth": 3, "letterSpacing": 4 } ] },
      { "name": "Skins", "components": [ { "type": "RectTransform", "size": [400, 200] },
                                         { "type": "ScrollRect", "content": "@Canvas/Skins/Row" } ],
        "children": [ { "name": "Row", "components": [ { "type": "RectTransform", "size": [1200, 200] } ] } ] },
      { "name": "Volume", "components": [ { "type": "RectTransform", "size": [200, 40] },
          { "type": "Slider", "minValue": 0, "maxValue": 10, "value": 14, "interactable": false, "fillRect": "@Canvas/Volume/Fill" } ],
        "children": [ { "name": "Fill", "components": [ { "type": "RectTransform", "size": [0, 40] } ] } ] },
      { "name": "Burst", "components": [ { "type": "ParticleBurst", "count": 7, "lifetimeMin": 0.2, "lifetimeMax": 0.3,
          "speedMin": 5, "speedMax": 6, "direction": 45, "spread": 10, "gravity": 0, "startColor": "yellow",
          "endColor": "red", "startSize": 3, "endSize": 1 } ] } ] } ] })json"));

  GameObject* canvas = scene().FindByPath("Canvas");
  ASSERT_NE(canvas, nullptr);
  const auto* group = canvas->GetComponent<CanvasGroup>();
  EXPECT_FLOAT_EQ(group->alpha, 0.5f);
  EXPECT_FALSE(group->blocksRaycasts);
  EXPECT_FALSE(group->interactable);

  GameObject* play = scene().FindByPath("Canvas/Play");
  EXPECT_EQ(play->GetComponent<RectTransform>()->size, (Vec2{300, 120}));
  EXPECT_EQ(play->GetComponent<RectTransform>()->pivot, (Vec2{0, 1}));
  const auto* image = play->GetComponent<Image>();
  EXPECT_EQ(image->color, (Color{1, 0, 0, 1}));
  EXPECT_FALSE(image->raycastTarget);
  EXPECT_EQ(image->fill, Image::Fill::Radial360);
  EXPECT_FLOAT_EQ(image->fillAmount, 0.25f);
  EXPECT_FALSE(image->fillClockwise);
  EXPECT_TRUE(image->preserveAspect);
  const auto* button = play->GetComponent<Button>();
  EXPECT_FALSE(button->interactable);
  // The button was loaded with interactable false, yet Click still runs its handlers. That lets
  // the binding be checked without a pointer.
  button->Click();
  EXPECT_EQ(started, 3);

  const auto* text = scene().FindByPath("Canvas/Label")->GetComponent<Text>();
  EXPECT_EQ(text->text, "Best");
  EXPECT_EQ(text->fontSize, 48);
  EXPECT_EQ(text->alignment, Text::Align::BottomRight);
  EXPECT_EQ(text->style, Text::Style::Bold);
  EXPECT_TRUE(text->raycastTarget);
  EXPECT_TRUE(text->outline);
  // The last two hex digits are the alpha: 80 is 128 of 255, about 0.502, so comparing with 0.5
  // would fail.
  EXPECT_FLOAT_EQ(text->outlineColor.a, 128.0f / 255.0f);
  EXPECT_FLOAT_EQ(text->outlineWidth, 3);
  EXPECT_FLOAT_EQ(text->letterSpacing, 4);

  const auto* scroll = scene().FindByPath("Canvas/Skins")->GetComponent<ScrollRect>();
  // The scene names an object, while the field holds that object's RectTransform.
  EXPECT_EQ(scroll->content.get(), scene().FindByPath("Canvas/Skins/Row")->GetComponent<RectTransform>());

  const auto* slider = scene().FindByPath("Canvas/Volume")->GetComponent<Slider>();
  // The scene asks for 14 with a maximum of 10.
  EXPECT_EQ(slider->value(), 10);  // brought within range when it starts
  EXPECT_FALSE(slider->interactable);
  // The fill is written with width 0. A value of 10 in 0 to 10 is the full range, so the slider
  // widens it to its own 200.
  EXPECT_FLOAT_EQ(scene().FindByPath("Canvas/Volume/Fill")->GetComponent<RectTransform>()->size.x, 200);

  const auto* burst = scene().FindByPath("Canvas/Burst")->GetComponent<ParticleBurst>();
  EXPECT_EQ(burst->count, 7);
  EXPECT_FLOAT_EQ(burst->direction, 45);
  EXPECT_EQ(burst->endColor, (Color{1, 0, 0, 1}));
  EXPECT_FLOAT_EQ(burst->endSize, 1);
}

// One bad enum name makes the whole load return false. The log is searched for the field's name
// only, so the rest of the message may change freely.
TEST_F(UiTypesTest, AnUnknownAlignmentFailsTheLoadNamingTheField) {
  EXPECT_FALSE(Load(R"({ "objects": [ { "name": "Label", "components": [
      { "type": "Text", "alignment": "Middle" } ] } ] })"));
  EXPECT_TRUE(engine().log.Contains("alignment"));
}

}  // namespace
}  // namespace qv::test
