// The home screen of the game's scene, played through the pointer: the mode
// buttons and the events of each start, the settings switches kept across a
// relaunch, and the store badge or the play button's pulse.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "board/GamePlayManager.h"
#include "board/TextTweener.h"
#include "data/GameDataManager.h"
#include "data/StoredKeys.h"
#include "flow/GameManager.h"
#include "platform/sound/Audio.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Text.h"
#include "support/GameDriver.h"
#include "support/RunnerProcess.h"
#include "support/TestFiles.h"
#include "ui/GameUIManager.h"
#include "ui/RedHit.h"

namespace {

using Json = nlohmann::json;

// Drives the home screen by sending script lines to a GameDriver, then checks the game's
// singletons, the logged event lines and the scene objects. Stored values are written through the
// storedData callback before the game boots, which is how each case picks its starting point. The
// relaunch tests first play in a separate runner process on a temporary folder, then open a driver
// on the same data folder, so only what reached the disk carries over. Settling after the boot
// comes before the checks, because the panels need time to arrive.
constexpr const char* kHome = "Canvas/Panels/Home/";
constexpr int kToday = 20260615;  // the driver's pinned date: the daily counters are today's

struct StartCase {
  const char* name;
  const char* how;         // a runner line from the home screen
  std::optional<int> hardStartsBefore;  // stored; none: a fresh install
  int mode;
  int classicStarts;       // "Button_2:Start"
  int hardStarts;          // "Button_2:HardMode"
  const char* hardCount;   // the HardModeDayTime line, nullptr: none
  int hardStartsAfter;
};

// The number in the event is 1000 plus the day's count including this start: 4 stored starts make
// the new one the fifth, hence 1005, and a fresh install gives 1001. Classic and level games leave
// the count at 4.
const StartCase kStartCases[] = {
    {"classic from the play button", "click Canvas/Panels/Home/Play", 4, 0, 1, 0, nullptr, 4},
    {"hard from its button", "click Canvas/Panels/Home/Modes/Hard", 4, 1, 0, 1, "Process_1: HardModeDayTime:1005", 5},
    {"the first hard game of a fresh install", "click Canvas/Panels/Home/Modes/Hard", std::nullopt, 1, 0, 1,
     "Process_1: HardModeDayTime:1001", 1},
    {"a level game", "call GameManager.GameStart(2)", 4, 2, 0, 0, nullptr, 4},
};

TEST(HomeScreenTest, EachModeStartsFromTheHomeScreenWithItsOwnEvents) {
  for (const StartCase& row : kStartCases) {
    SCOPED_TRACE(row.name);
    DriverOptions options;
    options.storedData = [&row](qv::PreferenceStore& prefs) {
      prefs.SetInt(StoredKeys::C_COURSE, 1);
      // With nothing stored, neither the day nor the count is written, so the game has to begin
      // its daily count by itself.
      if (!row.hardStartsBefore) return;
      // The count is stored together with today's date, so it is carried on: 4 becomes 5 in the
      // hard row.
      prefs.SetInt(StoredKeys::C_DAY, kToday);
      prefs.SetInt(StoredKeys::C_HARDSTARTTIMES, *row.hardStartsBefore);
    };
    GameDriver driver(options);
    ASSERT_TRUE(driver.booted());
    // The dump is the only line of the script that prints, so the whole output can be parsed as
    // one JSON document.
    const std::string out = driver.Play(std::string("settle\n") + row.how + "\nsettle\ndump");
    const Json dump = Json::parse(out);
    EXPECT_EQ(dump["mode"], row.mode);
    EXPECT_EQ(dump["panels"], Json::array()) << "the home screen closed";
    EXPECT_NE(dump["state"], "None") << "a game is under way";
    EXPECT_EQ(driver.CountLines("Button_2:Start"), row.classicStarts);
    EXPECT_EQ(driver.CountLines("Button_2:HardMode"), row.hardStarts);
    // The event's bare name is counted first, so a second line with a different number would be
    // caught; the full line is then checked on its own.
    EXPECT_EQ(driver.CountLines("HardModeDayTime"), row.hardCount ? 1 : 0);
    if (row.hardCount) {
      EXPECT_EQ(driver.CountLines(row.hardCount), 1);
    }
    EXPECT_EQ(GameDataManager::Instance()->m_HardStartTimes, row.hardStartsAfter);
  }
}

// Both rows have 600 coins and differ in the stored unlock, which decides whether the lock object
// is active. The click goes to the lock in one row and to the button itself in the other, and
// exactly one of the dialog and the level select must open.
TEST(HomeScreenTest, TheLevelModeButtonOffersTheUnlockThroughItsLockWhileTheModeIsLocked) {
  struct Case {
    const char* name;
    int levelUnlock;
    const char* click;  // under the home panel
    bool offered;       // the unlock dialog opens over the home screen
    bool levels;        // the level select takes the home screen's place
  };
  const Case cases[] = {
      {"locked, with the coins: the lock offers the unlock", 0, "Modes/Levels/Lock", true, false},
      {"unlocked: no lock, the level select opens", 1, "Modes/Levels", false, true},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    DriverOptions options;
    options.storedData = [&row](qv::PreferenceStore& prefs) {
      prefs.SetInt(StoredKeys::C_HARDUNLOCK, row.levelUnlock);
      prefs.SetInt(StoredKeys::C_MONEY, 600);
    };
    GameDriver driver(options);
    ASSERT_TRUE(driver.booted());
    driver.Settle();
    // Checked before the click, since the locked row's click needs the lock to be there.
    EXPECT_EQ(driver.Find(std::string(kHome) + "Modes/Levels/Lock")->activeSelf(), row.levelUnlock == 0);
    EXPECT_EQ(driver.Play(std::string("click ") + kHome + row.click + "\nsettle"), "");
    const GameUIManager& ui = *GameUIManager::Instance();
    EXPECT_EQ(ui.ISMessagePanel(), row.offered);
    // The unlock dialog lies over the home screen, which stays the current state; the level select
    // replaces it.
    EXPECT_EQ(ui.IsHomeState(), !row.levels);
    EXPECT_EQ(ui.m_levelSelectPanel->UIState, row.levels);
    EXPECT_EQ(GameDataManager::Instance()->Money(), 600) << "nothing is paid before the player agrees";
  }
}

TEST(HomeScreenTest, TheSwitchesTurnedOnTheHomeScreenAreKeptAndObeyedAfterARelaunch) {
  qv::test::TempFolder folder;
  const qv::test::RunnerProcess game(folder.path());
  // Sound and vibration off, then the app closed at once.
  const auto first = game.Play(std::string("settle\n") + "click " + kHome + "Settings/Gear\nseconds 0.5\n" +
                               "click " + kHome + "Settings/Sound\nclick " + kHome + "Settings/Shake\nquit\n");
  ASSERT_EQ(first.exitCode, 0) << first.err;
  {
    const auto store = game.OpenStore();
    // The default of -1 tells a missing key from a stored 0, so this passes only if the switch was
    // really written.
    EXPECT_EQ(store->GetInt(StoredKeys::C_AUDIO, -1), 0);
    EXPECT_EQ(store->GetInt(StoredKeys::C_PHONESHAKE, -1), 0);
  }

  DriverOptions options;
  options.diskStore = true;
  // Same folder as the runner's, with the disk store turned on, so this driver starts from what
  // the closed process left.
  options.dataDir = game.dataDir();
  GameDriver relaunched(options);
  ASSERT_TRUE(relaunched.booted());
  relaunched.Settle();
  EXPECT_FALSE(relaunched.engine().audio().musicPlaying()) << "the music stays off";
  EXPECT_FALSE(GameDataManager::Instance()->PhoneShake());
  // The switches unfold as off; turning them back on works through them.
  EXPECT_EQ(relaunched.Play(std::string("click ") + kHome + "Settings/Gear\nseconds 0.5\nclick " + kHome +
                            "Settings/NoSound\nclick " + kHome + "Settings/NoShake\nseconds 0.5"),
            "");
  EXPECT_TRUE(relaunched.engine().audio().musicPlaying());
  EXPECT_TRUE(GameDataManager::Instance()->Audio());
  EXPECT_TRUE(GameDataManager::Instance()->PhoneShake());
  // One line for each switch, though both were also turned off earlier: those clicks were in
  // another process, and this driver counts its own log.
  EXPECT_EQ(relaunched.CountLines("Button_2:Sound"), 1);
  EXPECT_EQ(relaunched.CountLines("Button_2:Shock"), 1);
}

TEST(HomeScreenTest, TheReduceMotionSwitchIsStoredAtOnceAndKeptAfterARelaunch) {
  qv::test::TempFolder folder;
  const qv::test::RunnerProcess game(folder.path());
  const auto first = game.Play("settle\ncall GameManager.GameReduceMotion()\nquit\n");
  ASSERT_EQ(first.exitCode, 0) << first.err;
  // Read from the file after the process has ended, with -1 again standing for a key that was
  // never written.
  EXPECT_EQ(game.OpenStore()->GetInt(StoredKeys::C_REDUCEMOTION, -1), 1);

  DriverOptions options;
  options.diskStore = true;
  options.dataDir = game.dataDir();
  {
    // The inner scope destroys this driver before the store is opened again below, so the file is
    // not read while the game still holds it.
    GameDriver relaunched(options);
    ASSERT_TRUE(relaunched.booted());
    relaunched.Settle();
    EXPECT_TRUE(GameDataManager::Instance()->ReduceMotion());
    EXPECT_EQ(relaunched.Play("call GameManager.GameFullMotion()"), "");
    EXPECT_FALSE(GameDataManager::Instance()->ReduceMotion());
  }
  EXPECT_EQ(game.OpenStore()->GetInt(StoredKeys::C_REDUCEMOTION, -1), 0) << "turned off, stored at once";
}

// Sets XDG_CONFIG_HOME for one test and puts the old value back.
class DesktopSettings {
 public:
  // Without settings the variable still points at an empty folder, so the desktop settings of the
  // machine running the test can't influence the result. The old value is copied into a string
  // because the pointer from getenv may not survive the setenv that follows.
  explicit DesktopSettings(const std::optional<std::string>& gtkSettings) {
    if (const char* old = std::getenv("XDG_CONFIG_HOME")) old_ = old;
    if (gtkSettings) {
      std::filesystem::create_directories(folder_.path() / "gtk-3.0");
      std::ofstream(folder_.path() / "gtk-3.0" / "settings.ini") << *gtkSettings;
    }
    setenv("XDG_CONFIG_HOME", folder_.path().c_str(), 1);
  }
  // A variable that was not set before is removed rather than set to an empty string, which are
  // different states for a program reading it. The folder is a member, so it outlives this body
  // and the variable no longer points at it when it goes.
  ~DesktopSettings() {
    if (old_) {
      setenv("XDG_CONFIG_HOME", old_->c_str(), 1);
    } else {
      unsetenv("XDG_CONFIG_HOME");
    }
  }

 private:
  qv::test::TempFolder folder_;
  std::optional<std::string> old_;
};

TEST(HomeScreenTest, AFreshInstallTakesReducedMotionFromTheDesktopAndAStoredSwitchWins) {
  // The last two rows set the stored switch against the desktop: animations off alone would give
  // reduced motion, yet the stored 0 keeps it off, and the stored 1 keeps it on although
  // animations are on. The rows also cover both spellings of the setting, 0 or 1 and false or
  // true.
  const struct {
    const char* what;
    std::optional<std::string> gtkSettings;
    std::optional<int> stored;  // none: a fresh install
    bool reduced;
  } cases[] = {
      {"fresh, desktop animations off", "[Settings]\ngtk-enable-animations=0\n", std::nullopt, true},
      {"fresh, desktop animations on", "[Settings]\ngtk-enable-animations=1\n", std::nullopt, false},
      {"fresh, no desktop settings", std::nullopt, std::nullopt, false},
      {"stored off, desktop animations off", "[Settings]\ngtk-enable-animations=false\n", 0, false},
      {"stored on, desktop animations on", "[Settings]\ngtk-enable-animations=true\n", 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Declared before the driver, so it is destroyed after it and the variable stays redirected
    // for the game's whole life.
    const DesktopSettings desktop(c.gtkSettings);
    DriverOptions options;
    const std::optional<int> stored = c.stored;
    options.storedData = [stored](qv::PreferenceStore& prefs) {
      // A fresh install leaves the key out altogether; writing a 0 would count as the player's
      // choice and hide the desktop's setting.
      if (stored) prefs.SetInt(StoredKeys::C_REDUCEMOTION, *stored);
    };
    GameDriver driver(options);
    ASSERT_TRUE(driver.booted());
    driver.Settle();
    EXPECT_EQ(GameDataManager::Instance()->ReduceMotion(), c.reduced);
  }
}

// The store button's badge plays, or the play button pulses.
struct Attention {
  bool badgeShown;
  bool badgePlays;
  bool playPulses;
};

// Reads the state at the moment of the call, so it has to be called again after each step. The
// badge counts as shown only if its parents are active too, while the two play flags are taken
// directly from the components.
Attention AttentionOnHome(GameDriver& driver) {
  const auto* badge = driver.Get<RedHit>(std::string(kHome) + "Store/Badge");
  const auto* play = driver.Get<TextTweener>(std::string(kHome) + "Play");
  return {badge->gameObject().activeInHierarchy(), badge->m_Play, play->m_Play};
}

// Compares field by field, so a failure names the one that differs.
void ExpectAttention(const Attention& seen, const Attention& expected) {
  EXPECT_EQ(seen.badgeShown, expected.badgeShown);
  EXPECT_EQ(seen.badgePlays, expected.badgePlays);
  EXPECT_EQ(seen.playPulses, expected.playPulses);
}

TEST(HomeScreenTest, TheStoreBadgeCallsForAnAffordableSkinUntilOneIsBoughtThenThePlayButtonPulses) {
  // The cheapest skin costs 150, so 149 is the largest sum that still buys nothing.
  for (const int money : {0, 149}) {
    SCOPED_TRACE(money);
    DriverOptions options;
    options.storedData = [money](qv::PreferenceStore& prefs) { prefs.SetInt(StoredKeys::C_MONEY, money); };
    GameDriver driver(options);
    ASSERT_TRUE(driver.booted());
    driver.Settle();
    ExpectAttention(AttentionOnHome(driver), {false, false, true});
  }

  DriverOptions options;
  options.storedData = [](qv::PreferenceStore& prefs) {
    prefs.SetInt(StoredKeys::C_COURSE, 1);
    prefs.SetInt(StoredKeys::C_MONEY, 450);  // the two cheapest skins cost 150 and 300
  };
  GameDriver driver(options);
  ASSERT_TRUE(driver.booted());
  driver.Settle();
  SCOPED_TRACE("450 coins");
  ExpectAttention(AttentionOnHome(driver), {true, true, false});

  // 450 - 150 leaves 300, exactly the price of the next skin. The badge therefore stays visible,
  // but it stops playing because a skin has now been bought.
  GameManager::Instance()->UnlockSkin(SkinType::DAY, 150);
  ASSERT_EQ(GameDataManager::Instance()->Money(), 300);
  // The play button does not pulse yet, although the badge has gone still: the home panel is still
  // open, and the pulse is expected only after it has been left and entered again.
  ExpectAttention(AttentionOnHome(driver), {true, false, false});
  EXPECT_EQ(driver.Get<qv::Text>(std::string(kHome) + "Coins/Money")->text, "300")
      << "the open panel shows the payment";

  // A game and back: the other skin is still affordable, yet after the
  // purchase the play button is what calls.
  EXPECT_EQ(driver.Play("click Canvas/Panels/Home/Play\nsettle\ncall GameManager.GameHome()\nseconds 1"), "");
  // Makes sure the game was really left for home, since the flags read next describe the home
  // panel.
  ASSERT_TRUE(GameUIManager::Instance()->IsHomeState());
  ExpectAttention(AttentionOnHome(driver), {true, false, true});
}

}  // namespace
