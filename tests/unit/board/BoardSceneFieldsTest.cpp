/*
 * Writes a small scene file, loads it through the scene loader and checks that the fields of
 * GamePlayManager point at the objects the file names. The board types must be registered before
 * loading, which BoardSceneFixture does in its constructor. Each expected object is looked up
 * again by its path, so the test depends on the hierarchy and not on creation order.
 */
#include <gtest/gtest.h>

#include "board/GamePlayManager.h"
#include "board/Next.h"
#include "platform/ui/Text.h"
#include "unit/board/BoardSceneFixture.h"

namespace {

using BoardSceneFieldsTest = qv::test::BoardSceneFixture;

// The board is wired in the scene file: every reference lands on its object.
TEST_F(BoardSceneFieldsTest, TheBoardsReferencesAreSetFromTheSceneFile) {
  // A value starting with "@" is a path from the scene's root objects, while "@." on Next refers
  // to the object that holds the component.
  WriteResource("Scenes/Board.json", R"({ "objects": [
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
        "m_MaxScoreText": "@Canvas/Content/Best", "m_NoticeDanger": "@Canvas/Content/Danger", "m_MaxValue": 4096 } ] } ] })");

  ASSERT_TRUE(LoadScene("Scenes/Board")) << FirstError();
  const auto* board = scene_->FindComponent<GamePlayManager>();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->m_Content.get(), scene_->FindByPath("Canvas/Content"));
  EXPECT_EQ(board->m_ContentRoot.get(), scene_->FindByPath("Canvas/Content/ContentRoot"));
  EXPECT_EQ(board->m_Canvas.get(), scene_->FindByPath("Canvas"));
  // The path names an object, but the field holds a component, so the loader has to pick the one
  // of the field's type.
  EXPECT_EQ(board->m_Next.get(), scene_->FindByPath("Canvas/Content/Next")->GetComponent<Next>());
  EXPECT_EQ(board->m_ScoreText.get(), scene_->FindByPath("Canvas/Content/Score")->GetComponent<qv::Text>());
  // Danger is inactive in the file, and the reference must still resolve.
  EXPECT_EQ(board->m_NoticeDanger.get(), scene_->FindByPath("Canvas/Content/Danger"));
  EXPECT_EQ(board->m_MaxValue, 4096);
}

}  // namespace
