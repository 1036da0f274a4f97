// The scene-loaded call: once a scene file has come up whole, every live
// component it made hears of it, so that start-up work never depends on the
// order of the file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneFixture.h"

namespace qv::test {
namespace {

// Notes its creation and scene-loaded calls, and whether the scene said it
// was loading at the time.
class Witness : public Component {
 public:
  inline static std::vector<std::string> journal;
  std::string tag;

 protected:
  void OnCreate() override { journal.push_back("create " + tag + (scene().loading() ? " (loading)" : "")); }
  void OnSceneLoaded() override { journal.push_back("loaded " + tag + (scene().loading() ? " (loading)" : "")); }
};

class SceneLoadedTest : public SceneFixture {
 protected:
  SceneLoadedTest() {
    Witness::journal.clear();
    types_.Register<Witness>("Witness").Field("tag", &Witness::tag);
  }
};

TEST_F(SceneLoadedTest, ComesAfterEveryCreationStepOfTheFileInSceneOrder) {
  WriteResource("Scenes/Main.json", R"json({ "objects": [
    { "name": "Canvas", "components": [ { "type": "Witness", "tag": "canvas" } ],
      "children": [ { "name": "Panel", "components": [ { "type": "Witness", "tag": "panel" } ] } ] },
    { "name": "Hidden", "active": false, "components": [ { "type": "Witness", "tag": "hidden" } ] },
    { "name": "Managers", "components": [ { "type": "Witness", "tag": "managers" } ] } ] })json");

  ASSERT_TRUE(loader_.LoadScene("Scenes/Main")) << FirstError();
  EXPECT_EQ(Witness::journal,
            (std::vector<std::string>{"create canvas (loading)", "create panel (loading)", "create managers (loading)",
                                      "loaded canvas", "loaded panel", "loaded managers"}))
      << "an inactive object hears nothing; the last root is created before the first hears the scene loaded";
  EXPECT_FALSE(scene_->loading());
}

TEST_F(SceneLoadedTest, ATemplateInstanceOrAFailedLoadHearsNothing) {
  WriteResource("Prefabs/Piece.json", R"json({ "object": { "name": "Piece", "components": [ { "type": "Witness", "tag": "piece" } ] } })json");
  WriteResource("Scenes/Broken.json", R"json({ "objects": [
    { "name": "A", "components": [ { "type": "Witness", "tag": "a", "stray": 1 } ] } ] })json");

  ASSERT_NE(scene_->Instantiate("Prefabs/Piece"), nullptr) << FirstError();
  EXPECT_FALSE(loader_.LoadScene("Scenes/Broken"));
  EXPECT_EQ(Witness::journal, (std::vector<std::string>{"create piece"}));
  EXPECT_FALSE(scene_->loading()) << "a failed load does not leave the scene loading";
}

}  // namespace
}  // namespace qv::test
