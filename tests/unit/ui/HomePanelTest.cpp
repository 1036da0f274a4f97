// The home panel: what it shows when it opens, what it draws the eye with
// (the store badge or the play button's pulse), the video button, the
// settings group on a close and the coin count-up after a coin burst.
#include <gtest/gtest.h>

#include <string>

#include "board/TextTweener.h"
#include "platform/ui/Text.h"
#include "skins/ConfigeManager.h"
#include "ui/GameUIManager.h"
#include "ui/HomePanel.h"
#include "ui/RedHit.h"
#include "ui/SettingBtns.h"
#include "unit/ui/PanelFixture.h"

namespace qv::test {
namespace {

constexpr int kSkinPrice = 300;  // the one skin for sale

// The home panel with every part it drives, behind the router, and a skin
// catalogue whose one skin for sale costs kSkinPrice. The panel has no
// animation items, so it opens and closes in one step.
class HomePanelTest : public PanelFixture {
 protected:
  HomePanelTest() {
    GameObject& managers = *scene_->Find("Managers");
    auto* skins = managers.AddComponent<ConfigeManager>();
    skins->m_ConfigList = {Skin(SkinType::Wooden, 0), Skin(SkinType::NEON, kSkinPrice)};
    skins->Init();
    // Wooden is owned and NEON is not, which leaves NEON as the skin that the coins are measured
    // against.
    data_->m_SkinListState = {{SkinType::Wooden, true}, {SkinType::NEON, false}};

    panel_ = MakePanel<HomePanel>("Home");
    GameObject& root = panel_->gameObject();
    panel_->m_Money = MakeChild(root, "Money").AddComponent<Text>();
    panel_->m_Best = MakeChild(root, "Best").AddComponent<Text>();
    panel_->m_Red = MakeChild(root, "Badge").AddComponent<RedHit>();
    panel_->m_Play = MakeChild(root, "Play").AddComponent<TextTweener>();
    panel_->m_coin = &MakeChild(root, "CoinIcon", {226, 574});
    panel_->m_LevelLock = &MakeChild(root, "Lock");
    panel_->m_WatchMoneyBtn = &MakeChild(root, "Watch");
    // Starts at a height that is neither of the two the panel sets, 30 and 120, so the position
    // checks can't pass on the starting value.
    panel_->m_btn = &MakeChild(root, "Buttons", {0, 77});
    GameObject& group = MakeChild(root, "Settings");
    settings_ = group.AddComponent<SettingBtns>();
    settings_->m_Setting = &MakeChild(group, "Gear", {-290, -562});
    settings_->m_Audio = &MakeChild(group, "SoundOn");
    settings_->m_NOAudio = &MakeChild(group, "SoundOff");
    settings_->m_Shake = &MakeChild(group, "ShakeOn");
    settings_->m_NOShake = &MakeChild(group, "ShakeOff");
    panel_->m_SettingBtns = settings_;
    // The sound switches of the panel are those of its settings group, as the scene has them.
    panel_->m_Audio = settings_->m_Audio;
    panel_->m_NOAudio = settings_->m_NOAudio;
    scene_->CreateObject("UI").AddComponent<GameUIManager>()->m_Home = panel_;
    panel_->Init();
  }

  // One step is enough to finish the opening, as there are no animation items to wait for; the
  // same goes for ClosePanel.
  void OpenPanel() {
    panel_->Open(nullptr, 0);
    Steps(1);
  }
  void ClosePanel() {
    panel_->Close(nullptr, 0);
    Steps(1);
  }
  const std::string& MoneyText() const { return panel_->m_Money->text; }
  static bool Shown(const GameObject& object) { return object.activeSelf(); }

  HomePanel* panel_ = nullptr;
  SettingBtns* settings_ = nullptr;
};

TEST_F(HomePanelTest, OpeningShowsTheCoinsTheBestTheLockTheBadgeAndTheSoundSwitch) {
  struct Case {
    const char* name;
    int money;
    int levelUnlock;
    bool audio;
    const char* moneyText;
    bool lockShown;
    bool badgeShown;
  };
  // The badge needs at least the price: 299 coins hide it and 300 show it. The lock shows only for
  // an unlock value of 0, and both 1 and 3 take it away.
  const Case cases[] = {
      {"a grouped balance, level mode locked, sound on", 12345, 0, true, "12,345", true, true},
      {"just short of the skin, sound off", kSkinPrice - 1, 1, false, "299", false, false},
      {"exactly the skin's price", kSkinPrice, 3, true, "300", false, true},
      {"no coins", 0, 1, true, "0", false, false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    data_->m_Money = row.money;
    data_->m_LevelUnlock = row.levelUnlock;
    data_->m_Audio = row.audio;
    // Scores are shown without grouping, "20480", while the balance gets its comma, "12,345".
    data_->m_MaxScore = 20480;
    OpenPanel();
    EXPECT_EQ(MoneyText(), row.moneyText);
    EXPECT_EQ(panel_->m_moneyNum, row.money);
    EXPECT_EQ(panel_->m_Best->text, "20480");
    EXPECT_EQ(Shown(*panel_->m_LevelLock), row.lockShown);
    EXPECT_EQ(Shown(panel_->m_Red->gameObject()), row.badgeShown);
    EXPECT_EQ(Shown(*panel_->m_Audio), row.audio);
    EXPECT_EQ(Shown(*panel_->m_NOAudio), !row.audio);
    ClosePanel();
  }
}

TEST_F(HomePanelTest, TheBadgeOrThePlayPulseFollowWhatWasAffordableAtTheLastCloseAndPurchases) {
  // One opening each: the coins, a purchase while open, and what calls.
  struct Opening {
    const char* name;
    int money;
    bool buy;
    bool badge;  // otherwise the play button pulses
  };
  // The order matters, since each opening starts from what the last close and purchase left
  // behind. The same 300 coins give the badge in the second row, the pulse in the fourth, after a
  // purchase, and the badge again in the sixth, because the fifth closed with nothing affordable.
  const Opening openings[] = {
      {"nothing affordable: the play button pulses", 0, false, false},
      {"affordable: the badge", kSkinPrice, false, true},
      {"a purchase stops the badge at once", kSkinPrice, true, false},
      {"after it the play button pulses while a skin stays affordable", kSkinPrice, false, false},
      {"a close with nothing affordable", 0, false, false},
      {"restarts the badge", kSkinPrice, false, true},
  };
  for (const Opening& step : openings) {
    SCOPED_TRACE(step.name);
    data_->m_Money = step.money;
    OpenPanel();
    // Nothing marks NEON as owned or takes coins here, so a skin stays affordable after the
    // purchase, which the next row relies on.
    if (step.buy) panel_->UnlockSkin(SkinType::NEON);
    EXPECT_EQ(panel_->m_Red->m_Play, step.badge);
    if (!step.buy) {
      EXPECT_EQ(panel_->m_Play->m_Play, !step.badge);
    }
    ClosePanel();
    EXPECT_FALSE(panel_->m_Play->m_Play) << "the pulse stops with the close";
  }
}

TEST_F(HomePanelTest, ThePlayButtonPulsesOnlyAfterTenSeconds) {
  panel_->m_Play->m_MinValue = 1;
  panel_->m_Play->m_MaxValue = 1.2f;
  panel_->m_Play->m_ChangeValue = 0.05f;
  data_->m_Money = 0;
  OpenPanel();
  // This and the next wait reach 9.8 s and 10.3 s, one on each side of the ten seconds, with room
  // enough that neither check hangs on an exact step.
  Seconds(9.8);
  EXPECT_FLOAT_EQ(panel_->m_Play->gameObject().localScale().x, 1);
  Seconds(0.5);
  EXPECT_NE(panel_->m_Play->gameObject().localScale().x, 1);
  Seconds(30);
  EXPECT_TRUE(panel_->m_Play->m_PlayState) << "until the panel closes";
}

TEST_F(HomePanelTest, APurchaseRefreshesTheOpenPanel) {
  data_->m_Money = kSkinPrice;
  OpenPanel();
  ASSERT_TRUE(Shown(panel_->m_Red->gameObject()));
  // Coins and ownership change before UnlockSkin is called, because the panel reads both when it
  // refreshes; the other way round it would still show 300 coins and the badge.
  data_->m_Money = 0;  // the skin was paid
  data_->m_SkinListState[SkinType::NEON] = true;
  panel_->UnlockSkin(SkinType::NEON);
  EXPECT_TRUE(panel_->m_BuyState);
  EXPECT_EQ(MoneyText(), "0");
  EXPECT_FALSE(Shown(panel_->m_Red->gameObject()));
}

TEST_F(HomePanelTest, TheVideoButtonShowsAtEveryOpeningWithTheButtonsUnderIt) {
  OpenPanel();
  panel_->CloseWatchBtn();
  EXPECT_FALSE(Shown(*panel_->m_WatchMoneyBtn));
  EXPECT_EQ(panel_->m_btn->localPosition(), (Vec2{0, 120})) << "the buttons move up into its place";
  ClosePanel();
  // Only a new opening brings the video button back and moves the buttons from 120 down to 30.
  OpenPanel();
  EXPECT_TRUE(Shown(*panel_->m_WatchMoneyBtn));
  EXPECT_EQ(panel_->m_btn->localPosition(), (Vec2{0, 30}));
}

TEST_F(HomePanelTest, ClosingFoldsTheSettingsAndRemembersWhatWasAffordable) {
  data_->m_Money = kSkinPrice;
  OpenPanel();
  settings_->Setting();
  ASSERT_TRUE(settings_->OpenSetting());
  // Affordable at the opening but not now, so the two moments give different answers and
  // m_CloseCondition shows which one was used.
  data_->m_Money = 0;  // spent meanwhile
  panel_->Close(nullptr, 0);
  EXPECT_FALSE(settings_->OpenSetting());
  EXPECT_FALSE(panel_->m_CloseCondition) << "taken at the close, not at the opening";
  Steps(1);
  EXPECT_FALSE(Shown(panel_->gameObject()));
  // Unfolds the settings while the panel is closed, so that the next opening has something to fold
  // away.
  settings_->Setting();
  data_->m_Money = kSkinPrice;
  OpenPanel();
  EXPECT_FALSE(settings_->OpenSetting()) << "an opening panel folds the settings away";
  EXPECT_TRUE(panel_->m_Red->m_Play) << "affordable again after a close where nothing was: the badge";
}

TEST_F(HomePanelTest, TheCoinsCountUpCoinByCoinAndATapShowsTheBalanceAtOnce) {
  data_->m_Money = 1990;
  OpenPanel();
  // The balance is raised first and NumAnim is told the amount afterwards: the count runs from the
  // 1,990 still on display up to the new balance, 2,015.
  data_->m_Money += 25;  // a video paid
  panel_->NumAnim(25);
  EXPECT_TRUE(panel_->m_isNumAnim);
  EXPECT_EQ(MoneyText(), "1,991") << "the first coin counts at once";
  int lastShown = 1991;
  bool oneAtATime = true;
  for (int step = 0; step < StepsOf(1.5); ++step) {
    Steps(1);
    const int shown = panel_->m_moneyNum;
    // In each step the number may stand still or rise by one. The result is gathered in one flag,
    // so a jump is reported once and not again for every later step.
    oneAtATime = oneAtATime && (shown == lastShown || shown == lastShown + 1);
    lastShown = shown;
  }
  EXPECT_TRUE(oneAtATime);
  EXPECT_EQ(MoneyText(), "2,015");
  EXPECT_FALSE(panel_->m_isNumAnim) << "the count ends at the balance";

  data_->m_Money += 500;
  // Changed while the panel is open, so that the tap can be seen to refresh the best score as well
  // as the coins.
  data_->m_MaxScore = 64;
  panel_->NumAnim(500);
  Seconds(0.2);
  // The goal is 2,015 + 500 = 2,515. If the count had already arrived, the tap would have nothing
  // to cut short and the checks after it would prove nothing.
  ASSERT_LT(panel_->m_moneyNum, 2515);
  TapAnywhere();
  EXPECT_EQ(MoneyText(), "2,515");
  EXPECT_EQ(panel_->m_Best->text, "64");
  EXPECT_FALSE(panel_->m_isNumAnim);
  Seconds(1);
  EXPECT_EQ(MoneyText(), "2,515") << "the stopped count writes nothing more";

  data_->m_Money += 5;
  // 2,515 + 5 = 2,520 appears within the call, with no step run.
  panel_->NumAnim(0);
  EXPECT_EQ(MoneyText(), "2,520") << "no amount to pace it by: the balance at once";
}

}  // namespace
}  // namespace qv::test
