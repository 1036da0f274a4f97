// What each kind of tween drives: the property, half way and at the end.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "unit/platform/tween/TweenTestSupport.h"

namespace qv {
namespace {

using test::TweenTest;
using test::TweenWorld;
using Values = std::vector<float>;

// Flattens a value into channels in a fixed order, so that one comparison serves every property
// type and can name the channel that differs.
Values Of(Vec2 v) { return {v.x, v.y}; }
Values Of(Color c) { return {c.r, c.g, c.b, c.a}; }

// Each case sets the start on a fresh object, makes a linear one second tween
// and reads back every channel the tween may touch.
struct PropertyCase {
  const char* name;
  // Prepares the object and returns the tween's handle, through which the test sets the ease
  // before the first step.
  std::function<Tween(Tweens&, GameObject&)> start;
  // Runs at half time and again at the end, so its channels must match both expected lists in
  // number and order.
  std::function<Values(const GameObject&)> read;
  Values halfWay;
  Values end;
};
// Rows are named after their case in test listings.
void PrintTo(const PropertyCase& row, std::ostream* out) { *out << row.name; }

// Opaque red, set before the tween is made. A fade that touched the tint would show up in the
// first three channels.
Image& StartImage(GameObject& o) {
  auto* image = o.AddComponent<Image>();
  image->color = {1, 0, 0, 1};
  return *image;
}
// Starts at alpha 0.5, so a fade to 1 passes 0.75 at half time; a fade that wrongly began at 0 or
// 1 would not.
Text& StartText(GameObject& o) {
  auto* text = o.AddComponent<Text>();
  text->color = {0, 0, 1, 0.5f};
  return *text;
}

const PropertyCase kPropertyCases[] = {
    {"MoveLocal",
     [](Tweens& t, GameObject& o) {
       o.SetLocalPosition({10, 20});
       return t.MoveLocal(o, {30, -20}, 1);
     },
     [](const GameObject& o) { return Of(o.localPosition()); }, {20, 0}, {30, -20}},
    {"MoveWorldUnderAScaledParent",
     [](Tweens& t, GameObject& o) {
       GameObject& parent = o.scene().CreateObject("parent");
       parent.SetLocalPosition({100, 0});
       parent.SetLocalScale(2);
       // The object keeps its local (0, 0) under the new parent and so starts at world (100, 0).
       // The target (140, 40) is local ((140 - 100) / 2, 40 / 2) = (20, 20), with the half way
       // point at world (120, 20) and local (10, 10).
       o.SetParent(parent);
       return t.MoveWorld(o, {140, 40}, 1);
     },
     [](const GameObject& o) {
       // World channels first, then local ones: the tween is given a world target, and the local
       // pair shows that the parent's offset and scale were undone.
       Values v = Of(o.worldPosition());
       for (float local : Of(o.localPosition())) v.push_back(local);
       return v;
     },
     {120, 20, 10, 10}, {140, 40, 20, 20}},
    {"ScaleToVector", [](Tweens& t, GameObject& o) { return t.ScaleTo(o, Vec2{3, 2}, 1); },
     [](const GameObject& o) { return Of(o.localScale()); }, {2, 1.5f}, {3, 2}},
    {"ScaleToUniform", [](Tweens& t, GameObject& o) { return t.ScaleTo(o, 0.0f, 1); },
     [](const GameObject& o) { return Of(o.localScale()); }, {0.5f, 0.5f}, {0, 0}},
    {"RotateTo",
     [](Tweens& t, GameObject& o) {
       o.SetLocalRotation(30);
       return t.RotateTo(o, 90, 1);
     },
     [](const GameObject& o) { return Values{o.localRotation()}; }, {60}, {90}},
    {"RotateBy",
     [](Tweens& t, GameObject& o) {
       o.SetLocalRotation(30);
       // The angle is relative and keeps its sign: 30 - 180 = -150 at half time and 30 - 360 =
       // -330 at the end. Taking the shortest way round would not move the object at all.
       return t.RotateBy(o, -360, 1);
     },
     [](const GameObject& o) { return Values{o.localRotation()}; }, {-150}, {-330}},
    {"FadeImageKeepsItsTint", [](Tweens& t, GameObject& o) { return t.FadeTo(StartImage(o), 0.2f, 1); },
     [](const GameObject& o) { return Of(o.GetComponent<Image>()->color); }, {1, 0, 0, 0.6f}, {1, 0, 0, 0.2f}},
    {"FadeTextKeepsItsTint", [](Tweens& t, GameObject& o) { return t.FadeTo(StartText(o), 1, 1); },
     [](const GameObject& o) { return Of(o.GetComponent<Text>()->color); }, {0, 0, 1, 0.75f}, {0, 0, 1, 1}},
    {"FadeGroup", [](Tweens& t, GameObject& o) { return t.FadeTo(*o.AddComponent<CanvasGroup>(), 0, 1); },
     [](const GameObject& o) { return Values{o.GetComponent<CanvasGroup>()->alpha}; }, {0.5f}, {0}},
    {"ColorImage", [](Tweens& t, GameObject& o) { return t.ColorTo(StartImage(o), {0, 1, 0.5f, 0}, 1); },
     [](const GameObject& o) { return Of(o.GetComponent<Image>()->color); }, {0.5f, 0.5f, 0.25f, 0.5f},
     {0, 1, 0.5f, 0}},
    {"ColorText", [](Tweens& t, GameObject& o) { return t.ColorTo(StartText(o), {1, 1, 1, 1}, 1); },
     [](const GameObject& o) { return Of(o.GetComponent<Text>()->color); }, {0.5f, 0.5f, 1, 0.75f}, {1, 1, 1, 1}},
    {"HeightKeepsWidthAndPivot",
     [](Tweens& t, GameObject& o) {
       auto* rect = o.AddComponent<RectTransform>();
       // Only size.y may change, from 100 through 200 to 300. The width and the off-centre pivot
       // are read back too, to catch a tween that rewrites the whole rectangle.
       rect->size = {200, 100};
       rect->pivot = {0, 1};
       return t.HeightTo(*rect, 300, 1);
     },
     [](const GameObject& o) {
       const auto* rect = o.GetComponent<RectTransform>();
       return Values{rect->size.x, rect->size.y, rect->pivot.x, rect->pivot.y};
     },
     {200, 200, 0, 1}, {200, 300, 0, 1}},
    {"Value",
     [](Tweens& t, GameObject& o) { return t.Value(o, 5, 15, 1, [&o](float v) { o.SetLocalRotation(v); }); },
     [](const GameObject& o) { return Values{o.localRotation()}; }, {10}, {15}},
};

class PropertyTween : public ::testing::TestWithParam<PropertyCase> {};

// The size check comes first because the loop indexes both lists. A failed ASSERT leaves only this
// helper, so the calling test carries on with its next check.
void ExpectValues(const Values& actual, const Values& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) {
    SCOPED_TRACE("channel " + std::to_string(i));
    EXPECT_NEAR(actual[i], expected[i], 1e-3);
  }
}

TEST_P(PropertyTween, DrivesItsPropertyToTheEnd) {
  const PropertyCase& c = GetParam();
  TweenWorld world;
  GameObject& object = world.Object();
  // The ease must be set before the first step: the expected middles are plain averages, while the
  // default OutQuad would already be 75% of the way at half time.
  c.start(world.tweens, object).SetEase(Ease::Linear);
  world.Step(30);
  {
    SCOPED_TRACE("half way");
    ExpectValues(c.read(object), c.halfWay);
  }
  world.Step(30);
  {
    SCOPED_TRACE("end");
    ExpectValues(c.read(object), c.end);
  }
}

INSTANTIATE_TEST_SUITE_P(Properties, PropertyTween, ::testing::ValuesIn(kPropertyCases),
                         test::CaseName());

TEST_F(TweenTest, EndValueIsExactWhateverTheRounding) {
  GameObject& object = world.Object();
  auto* image = object.AddComponent<Image>();
  image->color.a = 0.1f;
  object.SetLocalPosition({0.1f, 13.7f});
  tweens.FadeTo(*image, 0.7f, 0.3f).SetEase(Ease::InOutBack);
  tweens.MoveLocal(object, {0.7f, -4.1f}, 0.3f).SetEase(Ease::OutBack);
  world.Step(18);
  // Compared exactly on purpose. In floats, start + (end - start) * 1 can miss the end by a
  // rounding error, and the Back eases pass through values outside the range, so the last step has
  // to leave the very end value behind. 18 steps are the 0.3 s of both tweens.
  EXPECT_EQ(image->color.a, 0.7f);
  EXPECT_EQ(object.localPosition(), (Vec2{0.7f, -4.1f}));
}

// A panel: an image on the root, a text and an image below it, an image on a
// hidden child.
class FadeAllUnderTest : public TweenTest {
 protected:
  // Runs after the member initialisers below, so the widgets exist by now. The three different
  // alphas tell a fade from each widget's own value apart from a fade with one shared start.
  FadeAllUnderTest() {
    rootImage->color.a = 1;
    childText->color.a = 0.5f;
    deepImage->color.a = 0.8f;
    hidden.SetActive(false);
  }

  // Members are initialised in the order they are declared: a parent has to stand above its
  // children, and the objects above the components added to them.
  GameObject& panel = world.Object("panel");
  GameObject& child = world.Object("child", &panel);
  GameObject& deep = world.Object("deep", &child);
  GameObject& hidden = world.Object("hidden", &panel);
  Image* rootImage = panel.AddComponent<Image>();
  Text* childText = child.AddComponent<Text>();
  Image* deepImage = deep.AddComponent<Image>();
  Image* hiddenImage = hidden.AddComponent<Image>();
};

TEST_F(FadeAllUnderTest, FadesEachActiveWidgetFromItsOwnAlpha) {
  Tween fade = tweens.FadeAllUnder(panel, 0, 1).SetEase(Ease::Linear).SetDelay(0.5f);
  // The widgets are gathered when the delay ends: one added during the delay
  // fades, one added after the start does not.
  world.Step(20);
  Image* duringDelay = world.Object("during delay", &panel).AddComponent<Image>();
  // Step 31 in all, just past the 30 steps of the delay, so the next image comes too late to be
  // gathered.
  world.Step(11);
  Image* afterStart = world.Object("after start", &panel).AddComponent<Image>();
  // Step 60 in all: 30 of delay and 30 of the 60 step fade, so each gathered widget is at half its
  // own alpha, such as 0.8 down to 0.4.
  world.Step(29);
  EXPECT_NEAR(rootImage->color.a, 0.5f, 1e-4);
  EXPECT_NEAR(childText->color.a, 0.25f, 1e-4);
  EXPECT_NEAR(deepImage->color.a, 0.4f, 1e-4);
  EXPECT_NEAR(duringDelay->color.a, 0.5f, 1e-4);
  EXPECT_EQ(afterStart->color.a, 1);
  EXPECT_EQ(hiddenImage->color.a, 1);
  // The count is 1 although four widgets fade: the whole fade is a single tween that belongs to
  // the panel. Passing true finishes it, which is why the alphas jump from half way to 0 below.
  EXPECT_EQ(tweens.Kill(panel, true), 1);
  EXPECT_EQ(rootImage->color.a, 0);
  EXPECT_EQ(childText->color.a, 0);
  EXPECT_EQ(deepImage->color.a, 0);
  EXPECT_FALSE(fade.IsActive());
}

TEST_F(FadeAllUnderTest, KeepsFadingTheRestWhenOneWidgetIsDestroyed) {
  int completions = 0;
  tweens.FadeAllUnder(panel, 0, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  world.Step(30);
  world.scene.Destroy(deep);
  // Flushed between two updates, so that the second half of the fade runs with the widget already
  // gone. `deepImage` must not be read from here on.
  world.scene.FlushDestroys();
  world.Step(30);
  EXPECT_EQ(rootImage->color.a, 0);
  EXPECT_EQ(childText->color.a, 0);
  // Losing a widget neither ends the fade early nor keeps it from completing on time.
  EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace qv
