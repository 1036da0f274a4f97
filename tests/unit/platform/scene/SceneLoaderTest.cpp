/*
 * Loads small, correct scene files and checks what stands in the scene afterwards: field values,
 * hierarchy and transforms, the order of engine calls, and a second file added to a first. Objects
 * are looked up by path and their components read directly. Two records show what ran:
 * Probe::journal for the engine calls and calls_ for the handlers reached through click bindings.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SceneFixture.h"

namespace qv::test {
namespace {

using ::testing::ElementsAre;

class SceneLoaderTest : public SceneFixture {};

TEST_F(SceneLoaderTest, FieldsOfEveryKindLand) {
  WritePicture("UI/Day/coin");
  // Holder refers to Canvas/Far/Away and to its own child Kid, both of which stand later in the
  // file, so references can be resolved only once the objects exist. "@." is the object that holds
  // the component, "@./Kid" starts from it, and "@Canvas" starts at the top of the scene.
  WriteResource("Scenes/Main.json", R"json({ "objects": [
    { "name": "Canvas", "components": [ { "type": "Probe", "tag": "canvas" } ], "children": [
      { "name": "Holder", "components": [ { "type": "Kinds",
          "count": 7, "ratio": 0.25, "precise": 2.5, "flag": true, "label": "hello",
          "offset": [3, -4], "hex": "#336699", "named": "red", "channels": [0.5, 0.25, 1, 0.75],
          "sprite": "UI/Day/coin", "mood": "Angry", "moodByNumber": 5,
          "target": "@Canvas/Far/Away", "probe": "@Canvas", "self": "@.",
          "numbers": [1, 2, 3], "switches": [true, false, true],
          "entries": [ { "m_Type": 4, "m_Name": "four", "m_Target": "@./Kid" }, { "m_Name": "none" } ],
          "byName": { "a": 1, "b": 2 }, "byNumber": { "3": "three", "-1": "minus" },
          "click": "Game.Start(3)", "clicks": [ "Ui.Open(\"Home\")", "Game.Start(1)" ] } ],
        "children": [ { "name": "Kid" } ] },
      { "name": "Far", "children": [ { "name": "Away" } ] } ] } ] })json");

  ASSERT_TRUE(loader_.LoadScene("Scenes/Main")) << ::testing::PrintToString(Errors());
  const Kinds* k = At("Canvas/Holder")->GetComponent<Kinds>();
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->count, 7);
  EXPECT_FLOAT_EQ(k->ratio, 0.25f);
  EXPECT_DOUBLE_EQ(k->precise, 2.5);
  EXPECT_TRUE(k->flag);
  EXPECT_EQ(k->label, "hello");
  EXPECT_EQ(k->offset, (Vec2{3, -4}));
  // The expected value comes from ParseHtml itself, so this checks that the text reaches the
  // field, not that the parser reads colours correctly.
  EXPECT_EQ(k->hex, *Color::ParseHtml("#336699"));
  EXPECT_EQ(k->named, *Color::ParseHtml("red"));
  EXPECT_EQ(k->channels, (Color{0.5f, 0.25f, 1, 0.75f}));
  ASSERT_TRUE(k->sprite);
  EXPECT_EQ(k->sprite->name, "coin");
  EXPECT_EQ(k->sprite->width(), 4);
  EXPECT_EQ(k->mood, Mood::Angry);
  // The file gives 5 here and "Angry" for the field above: a number and a name both select the
  // same value.
  EXPECT_EQ(k->moodByNumber, Mood::Angry);
  EXPECT_EQ(k->target.get(), At("Canvas/Far/Away"));
  // The file names only the object; the field's type decides which component on it is meant.
  EXPECT_EQ(k->probe.get(), At("Canvas")->GetComponent<Probe>());
  EXPECT_EQ(k->self.get(), At("Canvas/Holder"));
  EXPECT_THAT(k->numbers, ElementsAre(1, 2, 3));
  EXPECT_THAT(k->switches, ElementsAre(true, false, true));
  ASSERT_EQ(k->entries.size(), 2u);
  EXPECT_EQ(k->entries[0].m_Type, 4);
  EXPECT_EQ(k->entries[0].m_Name, "four");
  EXPECT_EQ(k->entries[0].m_Target.get(), At("Canvas/Holder/Kid"));
  EXPECT_EQ(k->entries[1].m_Type, 0);  // missing fields keep their defaults
  EXPECT_TRUE(k->entries[1].m_Target.IsUnset());
  EXPECT_EQ(k->byName, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
  // JSON keys are strings, so "3" and "-1" are converted to integers. The map then sorts them as
  // numbers, -1 before 3, whatever the order in the file.
  EXPECT_EQ(k->byNumber, (std::map<int, std::string>{{-1, "minus"}, {3, "three"}}));
  // The file has no key for this field, so a loader that reset such fields would fail here.
  EXPECT_EQ(k->untouched, 42);

  k->click.Invoke();
  for (const Binding& b : k->clicks) b.Invoke();
  // Exactly three entries for three Invoke calls: loading the bindings must not run any handler by
  // itself.
  EXPECT_THAT(calls_, ElementsAre("Start 3", "Open Home", "Start 1"));
  EXPECT_EQ(k->clicks[0].text(), "Ui.Open(\"Home\")");
  EXPECT_TRUE(Errors().empty());
}

TEST_F(SceneLoaderTest, BuildsHierarchyTransformsAndSiblingOrder) {
  // The children are named C, A, B so that the order of the file differs from the sorted order A,
  // B, C.
  WriteResource("Scenes/Main.json", R"json({ "objects": [
    { "name": "Canvas", "position": [10, 20], "scale": [2, 3], "rotation": 90, "children": [
      { "name": "C" }, { "name": "A", "active": false }, { "name": "B", "children": [ { "name": "Leaf" } ] } ] },
    { "name": "Second" } ] })json");
  ASSERT_TRUE(loader_.LoadScene("Scenes/Main"));

  const GameObject& root = scene_->root();
  ASSERT_EQ(root.childCount(), 2u);
  EXPECT_EQ(root.Child(0)->name(), "Canvas");
  EXPECT_EQ(root.Child(1)->name(), "Second");
  const GameObject* canvas = root.Child(0);
  ASSERT_EQ(canvas->childCount(), 3u);
  EXPECT_EQ(canvas->Child(0)->name(), "C");
  EXPECT_EQ(canvas->Child(1)->name(), "A");
  EXPECT_EQ(canvas->Child(2)->name(), "B");
  EXPECT_EQ(canvas->localPosition(), (Vec2{10, 20}));
  EXPECT_EQ(canvas->localScale(), (Vec2{2, 3}));
  EXPECT_FLOAT_EQ(canvas->localRotation(), 90);
  EXPECT_EQ(At("Canvas/B/Leaf")->parent(), canvas->Child(2));
  EXPECT_TRUE(canvas->activeInHierarchy());
  // Its own flag is off, which must not reach its sibling B or the Leaf below that.
  EXPECT_FALSE(canvas->Child(1)->activeSelf());
  EXPECT_TRUE(At("Canvas/B/Leaf")->activeInHierarchy());
}

// Engine calls run only once the whole file is built and resolved, in scene
// order: an earlier object already sees a later one's fields and references.
TEST_F(SceneLoaderTest, ActivatesAfterEverythingIsSetInSceneOrder) {
  WriteResource("Scenes/Main.json", R"json({ "objects": [
    { "name": "First", "components": [ { "type": "Probe", "tag": "first", "peer": "@Later", "peerProbe": "@Later" } ],
      "children": [
        { "name": "Child", "components": [ { "type": "Probe", "tag": "child" } ] },
        { "name": "Off", "active": false, "components": [ { "type": "Probe", "tag": "off" } ] },
        { "name": "Muted", "components": [ { "type": "Probe", "tag": "muted", "enabled": false } ] } ] },
    { "name": "Later", "components": [ { "type": "Probe", "tag": "later", "peer": "@First/Child" } ] },
    { "name": "Hidden", "active": false, "components": [ { "type": "Probe", "tag": "hidden" } ] } ] })json");
  ASSERT_TRUE(loader_.LoadScene("Scenes/Main"));
  // First is created with peerTag=later although Later stands after it in the file. Each component
  // is enabled before the next object's is created. Off and Hidden are on inactive objects and
  // write nothing, while muted, a disabled component on an active object, is created but not
  // enabled.
  EXPECT_THAT(Probe::journal, ElementsAre("create first peer=Later peerTag=later", "enable first",
                                          "create child peer=- peerTag=-", "enable child",
                                          "create muted peer=- peerTag=-",
                                          "create later peer=Child peerTag=-", "enable later"));
  EXPECT_FALSE(At("Hidden")->activeInHierarchy());
  EXPECT_FALSE(At("First/Muted")->GetComponent<Probe>()->IsActiveAndEnabled());
}

TEST_F(SceneLoaderTest, ASecondSceneFileAddsAfterWhatIsThere) {
  WriteResource("Scenes/One.json", R"json({ "objects": [ { "name": "One" } ] })json");
  // The reference leads to an object from the earlier file, so paths are looked up in the whole
  // scene and the order of the two loads matters.
  WriteResource("Scenes/Two.json", R"json({ "objects": [ { "name": "Two", "components": [ { "type": "Probe", "peer": "@One" } ] } ] })json");
  ASSERT_TRUE(loader_.LoadScene("Scenes/One"));
  ASSERT_TRUE(loader_.LoadScene("Scenes/Two"));
  ASSERT_EQ(scene_->root().childCount(), 2u);
  EXPECT_EQ(At("Two")->GetComponent<Probe>()->peer.get(), At("One"));
}

}  // namespace
}  // namespace qv::test
