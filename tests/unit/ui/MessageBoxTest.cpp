// The level-mode dialog behind the router: the help page's close on and off
// the first level, and the level-mode entry while the mode is locked.
#include <gtest/gtest.h>

#include <string>

#include "board/GamePlayManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/GameUIManager.h"
#include "ui/MessageBox.h"
#include "unit/ui/RouterFixture.h"

namespace {

using State = GamePlayManager::GameState;
using Type = MessageBox::EMessageType;

class MessageBoxTest : public qv::test::RouterFixture {
 protected:
  MessageBoxTest() {
    box_ = static_cast<MessageBox *>(&Panel("m_messageBox"));
    // The board's own steps stay out: only the dialog changes its state.
    board_->SetEnabled(false);
    // The mission banner, so that its play can be told from a direct start.
    qv::GameObject &banner = scene_->CreateObject("Mission", canvas_);
    banner.AddComponent<qv::Image>();
    ui_->m_MissionRoot = &banner;
    // The system prompt with its decoration, as the scene gives it.
    qv::GameObject &prompt = scene_->CreateObject("Prompt", canvas_);
    prompt_ = prompt.AddComponent<qv::RectTransform>();
    prompt.SetActive(false);
    qv::GameObject &text = MakeChild(prompt, "Text");
    ui_->m_systemPrompt = &prompt;
    ui_->m_PromptText = text.AddComponent<qv::Text>();
    MakeChild(text, "Decoration");
  }

  bool BoxOpen() const { return box_->UIState; }
  bool PromptShown() const { return prompt_->gameObject().activeSelf(); }

  MessageBox *box_ = nullptr;
  qv::RectTransform *prompt_ = nullptr;
};

// Where the board goes when the help page closes, by the mode, the level,
// whether the level tutorial was done and how far the help has led into it.
struct HelpCloseCase {
  const char *name;
  int mode;
  int level;
  int levelCourse;
  int haveOpen;
  State before;       // the board's state when the help was opened
  State atClose;      // right after the close
  State afterBanner;  // once the mission banner had time to play
  int haveOpenAfter;
};

const HelpCloseCase kHelpCloseCases[] = {
    {"classic play resumes as it was", 0, 1, 0, 0, State::Handle, State::Handle, State::Handle, 0},
    {"merges being resolved go on resolving", 2, 3, 0, 0, State::Tween, State::Tween, State::Tween, 0},
    {"a game waiting for its first shot waits again", 2, 4, 1, 0, State::StartWait, State::StartWait, State::StartWait,
     0},
    {"level 1 after its tutorial plays on", 2, 1, 1, 0, State::Handle, State::Handle, State::Handle, 0},
    {"the first close on level 1 plays the banner, then the tutorial", 2, 1, 0, 0, State::Handle, State::LevelAnim,
     State::LevelCourse, 1},
    {"a later close on level 1 starts the tutorial at once", 2, 1, 0, 1, State::Handle, State::LevelCourse,
     State::LevelCourse, 1},
    {"after the tutorial was stopped play resumes", 2, 1, 0, 2, State::Tween, State::Handle, State::Handle, 2},
};

TEST_F(MessageBoxTest, ClosingTheHelpLeadsTheBoardOnAsTheLevelAndTheTutorialWant) {
  for (const HelpCloseCase &row : kHelpCloseCases) {
    SCOPED_TRACE(row.name);
    data_->m_GameMode = row.mode;
    data_->m_GameLevel = row.level;
    data_->m_LevelCourse = row.levelCourse;
    MessageBox::HaveOpen = row.haveOpen;
    board_->ChangeState(row.before);
    ui_->OnclickOpenMessionHelp();
    EXPECT_EQ(board_->State(), State::Pause);
    EXPECT_EQ(box_->m_type, Type::Help);
    Seconds(1);
    ASSERT_TRUE(BoxOpen());
    box_->OnClickCloseSelf();
    EXPECT_EQ(board_->State(), row.atClose);
    EXPECT_FALSE(BoxOpen());
    Seconds(3);
    EXPECT_EQ(board_->State(), row.afterBanner);
    EXPECT_EQ(MessageBox::HaveOpen, row.haveOpenAfter);
  }
}

TEST_F(MessageBoxTest, ClosingTheHelpLeavesABoardThatIsNoLongerPausedAsItIs) {
  board_->ChangeState(State::Handle);
  ui_->OnclickOpenMessionHelp();
  Seconds(1);
  board_->ChangeState(State::GameOver);
  box_->OnClickCloseSelf();
  EXPECT_EQ(board_->State(), State::GameOver);
}

TEST_F(MessageBoxTest, TheHelpFliesFromItsButtonAndEveryOtherTypeDropsInFromTheMiddle) {
  const struct {
    Type type;
    qv::Vec2 hidden;
  } cases[] = {{Type::Help, {280, 460}}, {Type::UnlockBox, {0, 74}}, {Type::MessionMerge, {0, 74}}};
  for (const auto &row : cases) {
    SCOPED_TRACE(static_cast<int>(row.type));
    box_->InitMessageType(row.type);
    EXPECT_EQ(box_->m_type, row.type);
    EXPECT_EQ(box_->m_ShowList.front().m_EndValue, row.hidden);
  }
}

// The level-mode entry while the mode is locked, and the level select's
// button, by the unlocked level and the coins.
struct EntryCase {
  const char *name;
  void (GameUIManager::*entry)();
  int levelUnlock;
  int money;
  bool box;            // the unlock offer opens
  float promptHeight;  // 0: no prompt
};

const EntryCase kEntryCases[] = {
    {"locked, the price in hand", &GameUIManager::OnClickOpenMessageBox, 0, 600, true, 0},
    {"locked, one coin short", &GameUIManager::OnClickOpenMessageBox, 0, 599, false, 430},
    {"already unlocked, coins in plenty", &GameUIManager::OnClickOpenMessageBox, 1, 5000, false, 430},
    {"the level select's button while locked offers the unlock", &GameUIManager::OnClickOpenLevelSelect, 0, 900, true,
     0},
    {"the level select's button while locked and short", &GameUIManager::OnClickOpenLevelSelect, 0, 10, false, 430},
};

TEST_F(MessageBoxTest, TheLockedLevelModeOffersItsUnlockOnlyWhileTheCoinsCoverIt) {
  for (const EntryCase &row : kEntryCases) {
    SCOPED_TRACE(row.name);
    data_->m_LevelUnlock = row.levelUnlock;
    data_->m_Money = row.money;
    prompt_->gameObject().SetActive(false);
    prompt_->size.y = 0;
    OpenAndSettle({"m_Home", "m_Course"});
    (ui_->*row.entry)();
    Seconds(0.1);
    EXPECT_EQ(BoxOpen(), row.box);
    if (row.box) {
      EXPECT_EQ(box_->m_type, Type::UnlockBox);
      EXPECT_FALSE(Panel("m_Course").UIState) << "the tutorial overlay makes way for the offer";
    }
    EXPECT_TRUE(Panel("m_Home").UIState) << "the screen behind stays";
    EXPECT_EQ(PromptShown(), row.promptHeight > 0);
    EXPECT_EQ(prompt_->size.y, row.promptHeight);
    EXPECT_EQ(data_->m_Money, row.money) << "opening the offer takes nothing";
    box_->Close(nullptr, 0);
    Seconds(1);
  }
}

TEST_F(MessageBoxTest, TheLevelSelectButtonOfAnUnlockedModeLeavesTheScreenAsItIsWithoutALevelSelect) {
  ui_->m_levelSelectPanel = nullptr;
  data_->m_LevelUnlock = 1;
  OpenAndSettle({"m_Home"});
  ui_->OnClickOpenLevelSelect();
  Seconds(1);
  EXPECT_TRUE(Panel("m_Home").UIState) << "the home screen stays: no dead end";
  EXPECT_FALSE(PromptShown()) << "nothing says the levels are coming";
}

TEST_F(MessageBoxTest, TheLevelSelectButtonClosesTheScreenAndOpensTheLevelSelect) {
  data_->m_LevelUnlock = 3;
  OpenAndSettle({"m_Home", "m_Pause"});
  ui_->OnClickOpenLevelSelect();
  Seconds(1);
  EXPECT_FALSE(Panel("m_Home").UIState);
  EXPECT_FALSE(Panel("m_Pause").UIState);
  EXPECT_TRUE(Panel("m_levelSelectPanel").UIState);
  EXPECT_FALSE(PromptShown());
}

TEST_F(MessageBoxTest, TheConfirmButtonClosesAMissionExplanationAndDoesNothingOnTheHelpPage) {
  OpenAndSettle({"m_Home"});
  ui_->OpenMessageBox(Type::MessionHave);
  Seconds(1);
  box_->OnClickSure();
  EXPECT_FALSE(BoxOpen());
  Seconds(1);
  ui_->OpenMessageBox(Type::Help);
  Seconds(1);
  box_->OnClickSure();
  EXPECT_TRUE(BoxOpen());
}

}  // namespace
