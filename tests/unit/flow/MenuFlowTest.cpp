// The game flow's part in the menus: the sound and vibration switches, the
// store buttons and buying a skin.
#include <gtest/gtest.h>

#include <string>

#include "audio/AudioManager.h"
#include "data/StoredKeys.h"
#include "platform/sound/Audio.h"
#include "platform/storage/PreferenceStore.h"
#include "ui/HomePanel.h"
#include "unit/flow/GameFlowFixture.h"

namespace qv::test {
namespace {

using State = GamePlayManager::GameState;

// The purchase test uses this as the exact balance and, less one, as the balance that falls short:
// 150 coins buy the skin and leave 0, 149 buy nothing.
constexpr int kDayPrice = 150;

class MenuFlowTest : public GameFlowFixture {
 protected:
  // The prompt starts inactive, so finding it active later means the flow raised it. Two skins are
  // enough for the store: a free one already owned and DAY, priced and still locked, so a purchase
  // has a state to change.
  MenuFlowTest() : prompt_(MakeChild(*canvas_, "Prompt")) {
    prompt_.SetActive(false);
    ui_->m_systemPrompt = &prompt_;
    auto* skins = ConfigeManager::Instance();
    skins->m_ConfigList = {Skin(SkinType::Wooden, 0), Skin(SkinType::DAY, kDayPrice)};
    skins->Init();
    data_->m_SkinListState = {{SkinType::Wooden, true}, {SkinType::DAY, false}};
  }

  // The default of -1 keeps a key that was never written apart from a stored 0, which is what a
  // switch turned off writes.
  int StoredInt(std::string_view key) { return engine_.prefs().GetInt(key, -1); }

  GameObject& prompt_;
};

// Runs four switches in three board states, twelve rounds. The state decides whether the press is
// reported and which panel, if one is open, must refresh.
TEST_F(MenuFlowTest, EachSwitchSetsItsSettingStoresItAtOnceAndRefreshesTheOpenPanel) {
  struct Case {
    const char* name;
    void (*toggle)(GameManager&);
    std::string_view key;
    bool value;
    const char* event;
  };
  // The switch pressed, as a plain function: the flow's own operations.
  const Case cases[] = {
      {"sound off", [](GameManager& flow) { flow.GameNoAudio(); }, StoredKeys::C_AUDIO, false, "Button_2:Sound"},
      {"sound on", [](GameManager& flow) { flow.GameAudio(); }, StoredKeys::C_AUDIO, true, "Button_2:Sound"},
      {"vibration off", [](GameManager& flow) { flow.GameNOPhoneShake(); }, StoredKeys::C_PHONESHAKE, false,
       "Button_2:Shock"},
      {"vibration on", [](GameManager& flow) { flow.GamePhoneShake(); }, StoredKeys::C_PHONESHAKE, true,
       "Button_2:Shock"},
  };
  for (const Case& row : cases) {
    // None goes with the home panel and GameOver with the game-over panel. Pause opens no panel,
    // so there the refresh count of m_GameOver must stay where it was.
    for (const State state : {State::None, State::GameOver, State::Pause}) {
      SCOPED_TRACE(std::string(row.name) + " in state " + GamePlayManager::StateName(state));
      board_->ChangeState(state);
      const bool onHome = state == State::None;
      const char* panel = onHome ? "m_Home" : "m_GameOver";
      if (state != State::Pause) OpenAndSettle({panel});
      const int refreshesBefore = Refreshes(panel);
      // Both settings start opposite to the expected value, so a switch that did nothing would
      // fail. For "sound off" both begin as true and the sound must end as false.
      data_->m_Audio = data_->m_PhoneShake = !row.value;
      engine_.log.ClearCaptured();

      row.toggle(*flow_);
      // The key tells which setting the row is about, as the rows for sound and vibration share
      // one table.
      const bool setting = row.key == StoredKeys::C_AUDIO ? data_->Audio() : data_->PhoneShake();
      EXPECT_EQ(setting, row.value);
      EXPECT_EQ(StoredInt(row.key), row.value ? 1 : 0) << "stored at once";
      EXPECT_EQ(Lines(row.event), onHome ? 1 : 0) << "only the home screen's switches are reported";
      EXPECT_EQ(Refreshes(panel), refreshesBefore + (state == State::Pause ? 0 : 1));
      // Closes the round's panel and gives it a second to go, so the next state starts without it.
      ui_->CloseCurrentPanel(nullptr, 0);
      Seconds(1);
    }
  }
}

// The switch has to act on the music itself and not only on the setting. The ASSERT comes first
// because silence after GameNoAudio() would prove nothing if no music had been playing.
TEST_F(MenuFlowTest, TheSoundSwitchStartsAndStopsTheMusic) {
  auto* sound = MakeChild(*canvas_, "Audio").AddComponent<AudioManager>();
  sound->musicSource = "Sounds/music";
  data_->m_Audio = true;
  sound->RefreshMusic();
  ASSERT_TRUE(engine_.audio().musicPlaying());
  flow_->GameNoAudio();
  EXPECT_FALSE(engine_.audio().musicPlaying());
  flow_->GameAudio();
  EXPECT_TRUE(engine_.audio().musicPlaying());
}

// The store opens from each of the three states, but the report differs: Shop from None, End_Shop
// from GameOver, no line from Handle. Clearing the log after the state change leaves only this
// round's lines to count.
TEST_F(MenuFlowTest, TheStoreButtonsOpenAndCloseTheStoreAndReportWhereFrom) {
  struct Case {
    State state;
    int shop;     // "Button_2:Shop" lines
    int endShop;  // "Button_2:End_Shop" lines
  };
  for (const Case& row : {Case{State::None, 1, 0}, Case{State::GameOver, 0, 1}, Case{State::Handle, 0, 0}}) {
    SCOPED_TRACE(GamePlayManager::StateName(row.state));
    board_->ChangeState(row.state);
    engine_.log.ClearCaptured();
    flow_->GameStore();
    EXPECT_TRUE(Open("m_Store"));
    EXPECT_EQ(Lines("Button_2:Shop"), row.shop);
    EXPECT_EQ(Lines("Button_2:End_Shop"), row.endShop);
    // The opening gets a second to finish before the close is asked for. The store must count as
    // closed straight after CloseGameStore(), with no frame in between.
    Seconds(1);
    flow_->CloseGameStore();
    EXPECT_FALSE(Open("m_Store"));
    Seconds(1);
  }
  EXPECT_FALSE(prompt_.activeSelf());
}

// With the store panel null, opening must still write its report, and neither opening nor closing
// may raise the prompt or fail on the null pointer.
TEST_F(MenuFlowTest, WithoutAStoreTheStoreButtonIsOnlyReported) {
  ui_->m_Store = nullptr;
  board_->ChangeState(State::None);
  flow_->GameStore();
  EXPECT_FALSE(prompt_.activeSelf()) << "no prompt: the store is built";
  EXPECT_EQ(Lines("Button_2:Shop"), 1);
  flow_->CloseGameStore();  // nothing to close
  EXPECT_FALSE(prompt_.activeSelf());
}

TEST_F(MenuFlowTest, ASkinIsBoughtWithEnoughCoinsAndPutOnAndOtherwiseThePlayerIsTold) {
  struct Case {
    const char* name;
    int money;
    bool bought;
  };
  for (const Case& row : {Case{"exactly its price", kDayPrice, true}, Case{"one coin short", kDayPrice - 1, false}}) {
    SCOPED_TRACE(row.name);
    // The first row leaves DAY bought and worn, so the balance, the ownership and the skin in use
    // are set back for each row.
    data_->m_Money = row.money;
    data_->m_SkinListState[SkinType::DAY] = false;
    data_->m_UseSkinType = SkinType::Wooden;
    flow_->UseSkin(SkinType::Wooden, true);
    OpenAndSettle({"m_Home", "m_Store"});
    // Cleared after the panels have opened, so a true value below can only come from the purchase.
    // The refresh count is also taken here, to leave out refreshes made while opening.
    dynamic_cast<HomePanel&>(Panel("m_Home")).m_BuyState = false;
    const int homeRefreshes = Refreshes("m_Home");
    prompt_.SetActive(false);
    engine_.log.ClearCaptured();

    // Traced with 150 coins: the balance falls to 0, DAY is owned and worn, home refreshes once
    // and the store closes. With 149 the balance, the ownership and the worn skin stay as they
    // were, the store stays open and the prompt appears.
    flow_->UnlockSkin(SkinType::DAY, kDayPrice);
    EXPECT_EQ(data_->Money(), row.bought ? 0 : kDayPrice - 1);
    EXPECT_EQ(data_->SkinState(SkinType::DAY), row.bought);
    EXPECT_EQ(data_->m_UseSkinType, row.bought ? SkinType::DAY : SkinType::Wooden) << "a bought skin is put on";
    EXPECT_EQ(Lines("Shop: 1"), row.bought ? 1 : 0) << "the purchase is reported with the skin's number";
    EXPECT_EQ(prompt_.activeSelf(), !row.bought) << "too few coins: the prompt says so";
    EXPECT_EQ(Refreshes("m_Home"), homeRefreshes + (row.bought ? 1 : 0)) << "the open home panel shows the purchase";
    EXPECT_EQ(dynamic_cast<HomePanel&>(Panel("m_Home")).m_BuyState, row.bought);
    EXPECT_EQ(Open("m_Store"), !row.bought) << "putting the skin on closes the store";
    ui_->CloseCurrentPanel(nullptr, 0);
    Seconds(1);
  }
}

}  // namespace
}  // namespace qv::test
