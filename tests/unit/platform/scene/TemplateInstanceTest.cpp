/*
 * Makes copies of one template, both placed by a scene file and created at runtime with
 * Instantiate, and checks that each copy's references lead to its own objects. The fixture only
 * writes the two files; each test loads Scenes/Main itself, which also creates the Canvas that the
 * template's "@/Canvas" needs. A copy that cannot be built must come back as null, leave its
 * parent as it was and write one error line.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SceneFixture.h"

namespace qv::test {
namespace {

using ::testing::ElementsAre;

// A template whose references point inside itself in both written forms, and
// out to the scene with "@/".
class TemplateInstanceTest : public SceneFixture {
 protected:
  TemplateInstanceTest() {
    WriteResource("Prefabs/cell.json", R"json({ "object": { "name": "cell", "position": [5, 6],
      "components": [ { "type": "Kinds", "target": "@./Bg/Icon", "probe": "@cell/Bg", "self": "@.",
                        "entries": [ { "m_Target": "@/Canvas" }, { "m_Target": "@cell" } ] } ],
      "children": [ { "name": "Bg", "components": [ { "type": "Probe", "tag": "bg", "peer": "@cell" } ],
                      "children": [ { "name": "Icon" } ] } ] } })json");
    // The first copy overrides name and position. The second overrides only "active", so it keeps
    // the template's name, cell, and its position, [5, 6].
    WriteResource("Scenes/Main.json", R"json({ "objects": [ { "name": "Canvas", "children": [
      { "name": "Board" },
      { "template": "Prefabs/cell", "name": "Cell7", "position": [1, 2] },
      { "template": "Prefabs/cell", "active": false },
      { "name": "Watcher", "components": [ { "type": "Probe", "tag": "watcher", "peer": "@Canvas/Cell7/Bg/Icon" } ] } ] } ] })json");
  }

  // The ASSERT macros return from this function alone, so a test that calls it carries on after a
  // failure here.
  static void ExpectRefsInside(const GameObject& root) {
    // Tests call this for two copies in turn; the path in the trace tells which one failed.
    SCOPED_TRACE(root.Path());
    const Kinds* k = root.GetComponent<Kinds>();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->target.get(), root.FindChild("Bg/Icon"));
    EXPECT_EQ(k->probe.get(), root.FindChild("Bg")->GetComponent<Probe>());
    EXPECT_EQ(k->self.get(), &root);
    ASSERT_EQ(k->entries.size(), 2u);
    EXPECT_EQ(k->entries[0].m_Target.get(), root.scene().FindByPath("Canvas"));
    // "@cell" has to reach the root even in the copy renamed Cell7: inside a template the name
    // written there counts, not the one the scene gives.
    EXPECT_EQ(k->entries[1].m_Target.get(), &root);
    EXPECT_EQ(root.FindChild("Bg")->GetComponent<Probe>()->peer.get(), &root);
  }
};

TEST_F(TemplateInstanceTest, InstancesAtRuntimeResolveTheirOwnInsides) {
  ASSERT_TRUE(loader_.LoadScene("Scenes/Main"));
  GameObject* board = At("Canvas/Board");
  // Loading has already journalled the Probes of Cell7 and Watcher; after this only the calls
  // caused by Instantiate are left.
  Probe::journal.clear();

  GameObject* first = loader_.Instantiate("Prefabs/cell", board);
  GameObject* second = loader_.Instantiate("Prefabs/cell", board);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  ASSERT_EQ(board->childCount(), 2u);
  // Both copies are called cell, so they are told apart by index and pointer, not by path.
  EXPECT_EQ(board->Child(0), first);
  EXPECT_EQ(board->Child(1), second);
  EXPECT_EQ(first->localPosition(), (Vec2{5, 6}));
  ExpectRefsInside(*first);
  ExpectRefsInside(*second);
  EXPECT_TRUE(second->activeInHierarchy());
  // The peer is already set when bg is created, so references are resolved before the first engine
  // call. The first copy is finished before the second begins.
  EXPECT_THAT(Probe::journal, ElementsAre("create bg peer=cell peerTag=-", "enable bg",
                                          "create bg peer=cell peerTag=-", "enable bg"));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(TemplateInstanceTest, UnderAnInactiveParentNothingRunsYet) {
  ASSERT_TRUE(loader_.LoadScene("Scenes/Main"));
  At("Canvas/Board")->SetActive(false);
  // Cleared after Board is switched off, so that what is journalled from here on can come only
  // from Instantiate.
  Probe::journal.clear();
  GameObject* cell = loader_.Instantiate("Prefabs/cell", At("Canvas/Board"));
  ASSERT_NE(cell, nullptr);
  // The copy's own flag stays on; only the parent holds it back.
  EXPECT_TRUE(cell->activeSelf());
  EXPECT_THAT(Probe::journal, ::testing::IsEmpty());
}

TEST_F(TemplateInstanceTest, PlacedInASceneWithOverrides) {
  ASSERT_TRUE(loader_.LoadScene("Scenes/Main"));
  const GameObject* canvas = At("Canvas");
  ASSERT_EQ(canvas->childCount(), 4u);
  const GameObject* renamed = canvas->Child(1);
  const GameObject* plain = canvas->Child(2);
  EXPECT_EQ(renamed->name(), "Cell7");
  EXPECT_EQ(renamed->localPosition(), (Vec2{1, 2}));
  EXPECT_TRUE(renamed->activeInHierarchy());
  EXPECT_EQ(plain->name(), "cell");
  EXPECT_EQ(plain->localPosition(), (Vec2{5, 6}));
  EXPECT_FALSE(plain->activeSelf());
  ExpectRefsInside(*renamed);
  ExpectRefsInside(*plain);
  // The scene reaches into an instance by the instance's own name.
  EXPECT_EQ(At("Canvas/Watcher")->GetComponent<Probe>()->peer.get(), At("Canvas/Cell7/Bg/Icon"));
}

TEST_F(TemplateInstanceTest, FailuresGiveNoneAndLeaveTheParentAlone) {
  // Canvas exists once the scene is loaded, so just the last step of the path fails. The correct
  // child Ok would show up under Board if a half-built copy were kept.
  WriteResource("Prefabs/broken.json", R"json({ "object": { "name": "broken", "children": [ { "name": "Ok" } ],
    "components": [ { "type": "Kinds", "target": "@/Canvas/Nowhere" } ] } })json");
  ASSERT_TRUE(loader_.LoadScene("Scenes/Main"));
  GameObject* board = At("Canvas/Board");

  EXPECT_EQ(loader_.Instantiate("Prefabs/nothing", board), nullptr);
  EXPECT_EQ(loader_.Instantiate("Prefabs/broken", board), nullptr);
  EXPECT_EQ(board->childCount(), 0u);
  EXPECT_THAT(Errors(), ElementsAre("Prefabs/nothing: no such file",
                                    "Prefabs/broken.json: broken: Kinds.target: no object at \"@/Canvas/Nowhere\""));
}

// Inside a template a path that is not "./" or "/" must start with the
// template's own root name: the scene's names mean nothing there.
TEST_F(TemplateInstanceTest, ATemplatePathStartsAtItsOwnRoot) {
  WriteResource("Prefabs/lost.json", R"json({ "object": { "name": "lost",
    "components": [ { "type": "Kinds", "target": "@Canvas" } ] } })json");
  // The scene does hold a Canvas after this load. Without it the lookup would fail for lack of
  // such an object and prove nothing about the rule.
  ASSERT_TRUE(loader_.LoadScene("Scenes/Main"));
  EXPECT_EQ(loader_.Instantiate("Prefabs/lost"), nullptr);
  EXPECT_THAT(Errors(), ElementsAre("Prefabs/lost.json: lost: Kinds.target: no object at \"@Canvas\""));
}

}  // namespace
}  // namespace qv::test
