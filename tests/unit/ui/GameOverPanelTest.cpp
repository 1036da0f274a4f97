/*
 * Opens and closes the game-over panel over prepared player data and board results, and checks
 * what it shows and how it draws the eye. An opening copies coins, scores and switches from the
 * data and picks the layout from mode and level result; then either the badge plays, for an
 * affordable skin, or the buttons pulse after their delays. The choice carries over between
 * openings through m_CloseCondition, taken at the close, and m_BuyState, set by a purchase. Rows
 * share one panel, so they close it and step a frame before the next opening, and data must be set
 * before OpenPanel to be seen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/GameMode.h"
#include "flow/FlowHooks.h"
#include "flow/GameManager.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Handlers.h"
#include "ui/GameUIManager.h"
#include "ui/LoadingPanel.h"
#include "ui/PanelTypes.h"
#include "unit/ui/GameOverPanelFixture.h"

namespace {

using qv::test::GameOverPanelFixture;
using qv::test::kLevels;
using qv::test::kSkinPrice;

class GameOverPanelTest : public GameOverPanelFixture {};

// What the panel copies from the player data and the board when it opens.
struct RefreshCase {
  const char* name;
  int money;
  int earned;
  int levelUnlock;
  bool audio;
  const char* moneyText;
  const char* earnedText;
  bool lockShown;
  bool badgeShown;
};

// The price itself is enough for the badge: 299 coins hide it and 300 show it. The balance is
// grouped in thousands while the earned coins are not, so 1000 reads "+1000". A levelUnlock of 0
// shows the lock and 1 hides it.
const RefreshCase kRefreshCases[] = {
    {"a grouped balance, level mode locked, sound on", 12345, 7, 0, true, "12,345", "+7", true, true},
    {"a balance just short of the skin", kSkinPrice - 1, 0, 1, false, "299", "+0", false, false},
    {"exactly the skin's price", kSkinPrice, 25, 1, true, "300", "+25", false, true},
    {"a million coins", 1234567, 1000, 0, false, "1,234,567", "+1000", true, true},
};

TEST_F(GameOverPanelTest, OpeningShowsTheScoresTheCoinsTheLockTheBadgeTheSoundSwitchAndTheScreenshot) {
  for (const RefreshCase& row : kRefreshCases) {
    SCOPED_TRACE(row.name);
    // A new sprite for each row, so an image left from the opening before would not compare equal.
    const auto screenshot = std::make_shared<qv::Sprite>();
    skins_->m_WinTexture = screenshot;
    data_->m_Money = row.money;
    data_->m_LevelUnlock = row.levelUnlock;
    data_->m_Audio = row.audio;
    data_->m_MaxScore = 5120;
    board_->m_Score = 2048;
    board_->GetMoney = row.earned;
    OpenPanel();
    EXPECT_EQ(MoneyText(), row.moneyText);
    EXPECT_EQ(EarnedText(), row.earnedText);
    EXPECT_EQ(panel_->m_moneyNum, row.money);
    EXPECT_EQ(panel_->m_getMoneyNum, row.earned);
    EXPECT_EQ(panel_->m_Score->text, "2048");
    EXPECT_EQ(panel_->m_MaxScore->text, "5120");
    EXPECT_EQ(Shown(*panel_->m_LevelLock), row.lockShown);
    EXPECT_EQ(Shown(*panel_->m_Red), row.badgeShown);
    EXPECT_EQ(Shown(*panel_->audioBtn), row.audio);
    EXPECT_EQ(Shown(*panel_->noAudioBtn), !row.audio);
    EXPECT_EQ(panel_->m_WinImage->sprite, screenshot) << "the last screenshot, taken when the game ended";
    panel_->Close(nullptr, 0);
    Steps(1);
  }
}

// Which parts the panel shows for the mode and the result of a level.
struct LayoutCase {
  const char* name;
  int mode;
  int level;
  bool won;
  bool scores;  // score, best and their three captions
  bool nextLevel;
  bool restart;
  bool succeed;
  bool fail;
};

// Scores belong to the modes without levels, and the win flag counts in level mode alone. There a
// win offers the next level, except at level 3, the table's last, where restart takes its place. A
// loss offers restart at any level.
const LayoutCase kLayoutCases[] = {
    {"classic", kClassicMode, 1, false, true, false, true, false, false},
    {"hard, even with a win flag left over", kHardMode, 1, true, true, false, true, false, false},
    {"a level won", kLevelMode, 1, true, false, true, false, true, false},
    {"the last level won: no next level, play it again", kLevelMode, kLevels, true, false, false, true, true, false},
    {"a level lost", kLevelMode, 2, false, false, false, true, false, true},
    {"the last level lost", kLevelMode, kLevels, false, false, false, true, false, true},
};

TEST_F(GameOverPanelTest, TheLayoutFollowsTheModeAndTheLevelsResult) {
  for (const LayoutCase& row : kLayoutCases) {
    // Runs each layout with 300 coins and with none, because choosing the badge or the pulses must
    // not change which parts are shown.
    for (const bool affordable : {false, true}) {
      SCOPED_TRACE(std::string(row.name) + (affordable ? ", badge" : ", pulses"));
      data_->m_GameMode = row.mode;
      data_->m_GameLevel = row.level;
      data_->m_Money = affordable ? kSkinPrice : 0;
      board_->GameWin = row.won;
      OpenPanel();
      for (const qv::GameObject* part : {&panel_->m_Score->gameObject(), panel_->m_ScoreImage.get(),
                                         &panel_->m_MaxScore->gameObject(), panel_->m_MaxScoreImage.get(),
                                         panel_->m_BestImage.get()}) {
        EXPECT_EQ(Shown(*part), row.scores) << part->name();
      }
      EXPECT_EQ(Shown(*panel_->m_NextLevel), row.nextLevel);
      EXPECT_EQ(Shown(*panel_->m_Restart), row.restart);
      EXPECT_EQ(Shown(*panel_->m_SucceedImage), row.succeed);
      EXPECT_EQ(Shown(*panel_->m_FailImage), row.fail);
      panel_->Close(nullptr, 0);
      Steps(1);
    }
  }
}

TEST_F(GameOverPanelTest, WithNoSkinAffordableShareThenRestartAndNextLevelPulseAfterTheirDelays) {
  data_->m_GameMode = kLevelMode;
  data_->m_GameLevel = 1;
  board_->GameWin = true;  // next level shown
  // One coin short of the skin, since an affordable one would bring the badge instead of the
  // pulses.
  data_->m_Money = kSkinPrice - 1;
  OpenPanel();
  EXPECT_FALSE(panel_->m_Red->m_Play);
  Seconds(0.9);
  EXPECT_FLOAT_EQ(panel_->m_Share->gameObject().localScale().x, 1) << "share waits a second";
  Seconds(0.3);
  EXPECT_GT(panel_->m_Share->gameObject().localScale().x, 1);
  Seconds(5.5);
  const float shareAtEnd = panel_->m_Share->gameObject().localScale().x;
  Seconds(0.5);
  EXPECT_FLOAT_EQ(panel_->m_Share->gameObject().localScale().x, shareAtEnd) << "share pulses for 5 s only";
  // m_PlayState tells that the pulse is moving after its delay. m_Play is a different flag, which
  // on the restart button is already set a frame after an opening that pulses.
  EXPECT_FALSE(panel_->m_NextLevel->m_PlayState) << "next level waits 10 s";
  Seconds(3.5);
  EXPECT_TRUE(panel_->m_NextLevel->m_PlayState);
  Seconds(20);
  EXPECT_TRUE(panel_->m_NextLevel->m_PlayState) << "next level pulses until the panel closes";

  panel_->Close(nullptr, 0);
  Steps(1);
  // Closing clears m_Play on all three, also on restart, which this layout does not show.
  EXPECT_FALSE(panel_->m_Share->m_Play);
  EXPECT_FALSE(panel_->m_Restart->m_Play);
  EXPECT_FALSE(panel_->m_NextLevel->m_Play);
}

// One opening of the panel and what it draws the eye with.
struct AttentionStep {
  // kBuy unlocks the skin after the panel has opened and before it closes. For such a step the
  // test checks that the badge has stopped and does not read the badge field.
  enum Before { kNothing, kBuy } before;
  int money;
  bool badge;  // otherwise the buttons pulse
};

struct AttentionCase {
  const char* name;
  std::vector<AttentionStep> steps;
};

// The longest row shows how a purchase wears off. Opening 1 has the badge, and opening 2 buys,
// after which the buttons would pulse even with 300 coins. Opening 3 has 0 coins and pulses, and
// its close finds nothing affordable, so openings 4 and 5 have the badge again.
const AttentionCase kAttentionCases[] = {
    {"nothing affordable: pulses", {{AttentionStep::kNothing, 0, false}}},
    {"affordable at the first opening: badge", {{AttentionStep::kNothing, kSkinPrice, true}}},
    {"still affordable after a close where it was: badge again",
     {{AttentionStep::kNothing, kSkinPrice, true}, {AttentionStep::kNothing, kSkinPrice, true}}},
    {"after a purchase the buttons pulse while a skin stays affordable",
     {{AttentionStep::kNothing, kSkinPrice, true}, {AttentionStep::kBuy, kSkinPrice, false},
      {AttentionStep::kNothing, kSkinPrice, false}}},
    {"a close with nothing affordable restarts the badge after a purchase",
     {{AttentionStep::kNothing, kSkinPrice, true}, {AttentionStep::kBuy, kSkinPrice, false},
      {AttentionStep::kNothing, 0, false}, {AttentionStep::kNothing, kSkinPrice, true},
      {AttentionStep::kNothing, kSkinPrice, true}}},
};

TEST_F(GameOverPanelTest, TheBadgeOrThePulsesFollowWhatWasAffordableAtTheLastCloseAndPurchases) {
  for (const AttentionCase& row : kAttentionCases) {
    SCOPED_TRACE(row.name);
    // Both flags outlive a close, so they are put back to the state of a panel never opened before
    // a row starts.
    panel_->m_CloseCondition = false;
    panel_->m_BuyState = false;
    int opening = 0;
    for (const AttentionStep& step : row.steps) {
      SCOPED_TRACE("opening " + std::to_string(++opening));
      data_->m_Money = step.money;
      OpenPanel();
      // The test neither takes the coins nor marks the skin as owned, so it stays affordable and
      // the later pulses come from the purchase alone.
      if (step.before == AttentionStep::kBuy) panel_->UnlockSkin(SkinType::NEON);
      const bool pulsing = panel_->m_Restart->m_Play;
      if (step.before == AttentionStep::kBuy) {
        EXPECT_FALSE(panel_->m_Red->m_Play) << "a purchase stops the badge at once";
      } else {
        EXPECT_EQ(panel_->m_Red->m_Play, step.badge);
        EXPECT_EQ(pulsing, !step.badge);
      }
      panel_->Close(nullptr, 0);
      Steps(1);
    }
  }
}

TEST_F(GameOverPanelTest, ClosingFoldsTheSettingsHidesTheDoubleButtonAndRemembersWhatWasAffordable) {
  data_->m_Money = kSkinPrice;
  OpenPanel();
  settings_->Setting();
  // Without unfolded settings the check after the close would prove nothing.
  ASSERT_TRUE(settings_->OpenSetting());
  // The panel opened with 300 coins and closes with 0. A condition remembered from the opening
  // would be true, so the false below shows that it is worked out at the close.
  data_->m_Money = 0;  // spent meanwhile
  panel_->Close(nullptr, 0);
  EXPECT_FALSE(settings_->OpenSetting());
  EXPECT_FALSE(Shown(*panel_->m_DoubleMoney));
  EXPECT_FALSE(panel_->m_CloseCondition) << "taken at the close, not at the opening";
  Steps(1);
  EXPECT_FALSE(Shown(*panel_));
  EXPECT_FALSE(panel_->m_Red->m_Play) << "a hidden badge stops";
}

TEST_F(GameOverPanelTest, APurchaseRefreshesTheOpenPanelOnly) {
  data_->m_Money = kSkinPrice;
  // The panel has not been opened yet: the purchase is remembered in m_BuyState, but the coin text
  // stays empty.
  panel_->UnlockSkin(SkinType::NEON);
  EXPECT_TRUE(panel_->m_BuyState);
  EXPECT_EQ(MoneyText(), "") << "a closed panel is not refreshed";
  OpenPanel();
  // The coins and the owned skin are changed before the call, because the refresh reads them from
  // the player data.
  data_->m_Money = 0;  // the skin was paid
  data_->m_SkinListState[SkinType::NEON] = true;
  panel_->UnlockSkin(SkinType::NEON);
  EXPECT_EQ(MoneyText(), "0");
  EXPECT_FALSE(Shown(*panel_->m_Red));
}

// Goes from the handler names to the router and on to the panel it holds. Flow, router, hooks and
// cover are all in place before a button is pressed, as the double-coins button leads into the
// game flow.
TEST_F(GameOverPanelTest, TheButtonsHandlersReachThePanelThroughTheRouter) {
  scene_->CreateObject("Flow").AddComponent<GameManager>();
  auto* ui = scene_->CreateObject("UI").AddComponent<GameUIManager>();
  InstallFlowHooks();
  auto* cover = MakePanel<LoadingPanel>("Cover");  // the game flow asks for a video behind it
  cover->Init();
  ui->m_Loading = cover;
  qv::Handlers handlers(engine_.log);
  RegisterPanelHandlers(handlers);
  // The router's m_GameOver is still null here. The name is known, so Call returns true although
  // there is no panel to act on.
  ASSERT_TRUE(handlers.Call("GameOverPanel.OnClickGameOverDoubleMoney")) << "no panel set: nothing happens";
  ui->m_GameOver = panel_;
  OpenPanel();
  // Shown by hand, so that the press has something to hide.
  panel_->m_DoubleMoney->SetActive(true);
  ASSERT_TRUE(handlers.Call("GameOverPanel.OnClickGameOverDoubleMoney"));
  EXPECT_FALSE(Shown(*panel_->m_DoubleMoney));
  // Gives the game flow time behind the cover before the log is searched for the video request.
  Seconds(1);
  EXPECT_TRUE(engine_.log.Contains("AdNetwork.ShowRewardedVideo", qv::LogLevel::Info))
      << "the double-coins video was asked for";
  ASSERT_TRUE(handlers.Call("GameOverPanel.CloseWatchBtn"));
  EXPECT_FALSE(Shown(*panel_->m_WatchMoneyBtn));
  // The settings live inside the game-over panel, so this name reaches them through the panel set
  // on the router above.
  ASSERT_TRUE(handlers.Call("SettingBtns.Setting"));
  EXPECT_TRUE(settings_->OpenSetting()) << "the gear of the game-over panel";
}

}  // namespace
