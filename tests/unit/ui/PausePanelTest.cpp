/*
 * Checks what the pause panel shows when it is opened: the score in the classic and hard modes or
 * the level number in level mode, with the matching button and caption, and the icon for the sound
 * setting. The fixture wires the parts by hand; each row then sets the player data and the board's
 * score before Open, because the panel reads them at that moment.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/GameMode.h"
#include "platform/ui/Text.h"
#include "ui/PausePanel.h"
#include "unit/ui/PanelFixture.h"

namespace {

using qv::GameObject;

// The pause panel with every part the scene gives it.
class PausePanelTest : public qv::test::PanelFixture {
 protected:
  PausePanelTest() {
    panel_ = MakePanel<PausePanel>("Pause");
    GameObject& root = panel_->gameObject();
    score_ = MakeChild(root, "Score").AddComponent<qv::Text>();
    // Placed under the score's text rather than the root: the panel clears this second text when
    // it opens.
    note_ = MakeChild(score_->gameObject(), "Note").AddComponent<qv::Text>();
    panel_->m_ScoreText = score_;
    panel_->m_rank = &MakeChild(root, "Rank");
    panel_->m_LevelSelect = &MakeChild(root, "LevelSelect");
    panel_->m_ScoreCaption = &MakeChild(root, "ScoreCaption");
    panel_->m_LevelCaption = &MakeChild(root, "LevelCaption");
    panel_->m_Audio = &MakeChild(root, "Sound");
    panel_->m_NOAudio = &MakeChild(root, "NoSound");
    AddMove(*panel_, 0.2f);
    panel_->Init();
  }

  // Reads the part's own flag, whatever its parents' state. The reference must be set, as it is
  // dereferenced unchecked.
  bool Shown(const qv::Ref<GameObject>& part) { return part->activeSelf(); }

  PausePanel* panel_ = nullptr;
  qv::Text* score_ = nullptr;
  qv::Text* note_ = nullptr;
};

struct OpenCase {
  const char* name;
  int mode;
  int level;
  int score;
  bool audio;
  const char* shows;  // m_ScoreText
  bool levels;        // the level select and its caption instead of the rank and the score's
};

// Each row also fills in the value that must not show: the classic row has level 3 but shows 5120,
// and the level 7 row has score 940 but shows 7.
const OpenCase kOpenCases[] = {
    {"classic", kClassicMode, 3, 5120, true, "5120", false},
    {"hard, sound off", kHardMode, 3, 88, false, "88", false},
    {"level 7", kLevelMode, 7, 940, true, "7", true},
    {"level 12, sound off", kLevelMode, 12, 0, false, "12", true},
};

TEST_F(PausePanelTest, OpeningShowsTheScoreOrTheLevelTheMatchingButtonAndTheSoundSetting) {
  for (const OpenCase& row : kOpenCases) {
    SCOPED_TRACE(row.name);
    data_->m_GameMode = row.mode;
    data_->m_GameLevel = row.level;
    data_->m_Audio = row.audio;
    board_->m_Score = row.score;
    // Filled again for each row, so that an empty text afterwards proves that this Open cleared
    // it.
    note_->text = "left over";
    panel_->Open(nullptr, 0);
    EXPECT_EQ(score_->text, row.shows);
    EXPECT_EQ(note_->text, "") << "the second text under the score is cleared";
    EXPECT_EQ(Shown(panel_->m_LevelSelect), row.levels);
    EXPECT_EQ(Shown(panel_->m_LevelCaption), row.levels);
    EXPECT_EQ(Shown(panel_->m_rank), !row.levels);
    EXPECT_EQ(Shown(panel_->m_ScoreCaption), !row.levels);
    EXPECT_EQ(Shown(panel_->m_Audio), row.audio);
    EXPECT_EQ(Shown(panel_->m_NOAudio), !row.audio);
    // Longer than the move of 0.2 s, so that the panel has settled before it is closed or opened
    // again.
    Seconds(0.3);
    panel_->Close(nullptr, 0);
    Seconds(0.3);
  }
}

TEST_F(PausePanelTest, APanelWithoutItsPartsStillOpens) {
  auto* bare = MakePanel<PausePanel>("Bare");
  bare->Init();
  bare->Open(nullptr, 0);
  EXPECT_TRUE(bare->UIState);
  EXPECT_TRUE(bare->gameObject().activeSelf());
}

}  // namespace
