#include <gtest/gtest.h>

#include <fstream>

#include "board/BoardTypes.h"
#include "board/GamePlayManager.h"
#include "board/Next.h"
#include "platform/Engine.h"
#include "platform/scene/Handlers.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/UiTypes.h"
#include "support/TestFiles.h"

namespace {

// The board is wired in the scene file: every reference lands on its object.
TEST(BoardSceneFieldsTest, TheBoardsReferencesAreSetFromTheSceneFile) {
  qv::test::TempFolder folder;
  std::filesystem::create_directories(folder.path() / "Scenes");
  std::ofstream(folder.path() / "Scenes" / "Board.json") << R"({ "objects": [
    { "name": "Canvas", "components": [ { "type": "RectTransform", "size": [720, 1280] } ], "children": [
      { "name": "Content", "children": [
        { "name": "ContentRoot" },
        { "name": "Next", "components": [ { "type": "Image" }, { "type": "Next", "m_Image": "@." } ] },
        { "name": "Score", "components": [ { "type": "Text" } ] },
        { "name": "Best", "components": [ { "type": "Text" } ] },
        { "name": "Danger", "active": false } ] } ] },
    { "name": "Board", "components": [ { "type": "GamePlayManager",
        "m_Content": "@Canvas/Content", "m_ContentRoot": "@Canvas/Content/ContentRoot", "m_Canvas": "@Canvas",
        "m_Next": "@Canvas/Content/Next", "m_ScoreText": "@Canvas/Content/Score",
        "m_MaxScoreText": "@Canvas/Content/Best", "m_NoticeDanger": "@Canvas/Content/Danger", "m_MaxValue": 4096 } ] } ] })";
  qv::EngineOptions options;
  options.headless = true;
  options.memoryStore = true;
  options.resourcesDir = folder.path();
  qv::Engine engine(options);
  engine.log.SetEcho(false);
  engine.log.SetCapture(true);
  qv::Scene scene(engine);
  qv::TypeRegistry types;
  qv::RegisterUiTypes(types);
  RegisterBoardTypes(types);
  qv::Handlers handlers(engine.log);
  qv::SceneLoader loader(scene, engine.resources(), types, handlers, engine.log);

  ASSERT_TRUE(loader.LoadScene("Scenes/Board")) << (engine.log.Captured().empty() ? "" : engine.log.Captured()[0].text);
  const auto* board = scene.FindComponent<GamePlayManager>();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->m_Content.get(), scene.FindByPath("Canvas/Content"));
  EXPECT_EQ(board->m_ContentRoot.get(), scene.FindByPath("Canvas/Content/ContentRoot"));
  EXPECT_EQ(board->m_Canvas.get(), scene.FindByPath("Canvas"));
  EXPECT_EQ(board->m_Next.get(), scene.FindByPath("Canvas/Content/Next")->GetComponent<Next>());
  EXPECT_EQ(board->m_ScoreText.get(), scene.FindByPath("Canvas/Content/Score")->GetComponent<qv::Text>());
  EXPECT_EQ(board->m_NoticeDanger.get(), scene.FindByPath("Canvas/Content/Danger"));
  EXPECT_EQ(board->m_MaxValue, 4096);
}

}  // namespace
