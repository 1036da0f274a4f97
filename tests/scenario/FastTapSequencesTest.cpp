// Every panel's buttons under the taps of a hurried finger: a double tap in
// two frames in a row, a double tap as fast as a finger goes, the button
// tapped again while its panel slides out, another button of the panel
// tapped then, and a tap while the panel slides in. Each tap has one effect:
// a button that leaves its panel (or starts a flow) acts once however often
// it is tapped, and a tap during the entrance acts as one tap; a switch, a
// key or a page button acts once per tap, as the same taps made slowly do.
// What is compared is what the game is left with: its state, the log and
// analytics lines, and the stored keys a double effect would change.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/TapTargets.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Raycast.h"
#include "scenario/FastTaps.h"
#include "ui/GameShow.h"

namespace {

using fast_taps::Outcome;
using fast_taps::Start;

// What a tap on the button does, and so what a second one may add.
enum class Effect {
  Once,     // it leaves the panel or starts a flow: a second tap adds nothing
  Each,     // a switch, a key, a page: every tap acts, once
  Nothing,  // a locked level: no tap does anything
};

struct Row {
  std::string name;
  Start start;
  std::string before;                 // the game up to the moment its panel opens
  std::optional<std::string> opener;  // what opens the panel ("" when it opens by itself); none: no entrance to tap in
  std::string panel;                  // the panel whose entrance and exit the taps meet
  std::string button;
  Effect effect = Effect::Once;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

// Every sequence takes as many frames, so what they leave compares frame
// for frame.
constexpr int kTapFrames = 40;
// A tap during the entrance lands this many frames into it, or as soon
// after as the button is in reach.
constexpr int kIntoTheEntrance = 6;
// What brings a panel to rest once it is open.
const std::string kRest = "settle\nseconds 1\nsettle\n";

std::string Frames(int frames) { return frames > 0 ? "frames " + std::to_string(frames) + "\n" : ""; }

// The centre of the object now, in design units.
qv::Vec2 Spot(GameDriver& driver, const std::string& path) {
  const qv::GameObject* object = driver.Find(path);
  if (!object) ADD_FAILURE() << "no " << path;
  return object ? RectCentre(*object) : qv::Vec2{};
}

// That point on the screen, in pixels.
qv::Vec2 OnScreen(GameDriver& driver, const std::string& path) {
  return driver.engine().renderer().mapping().DesignToScreen(Spot(driver, path));
}

// That point as the runner writes it.
std::string PointOf(GameDriver& driver, const std::string& path) {
  const qv::Vec2 size = driver.engine().input.screenSize();
  const qv::Vec2 screen = OnScreen(driver, path);
  char text[32];
  std::snprintf(text, sizeof text, "%.4f %.4f", screen.x / size.x, screen.y / size.y);
  return text;
}

// A tap there presses the button: it is on the screen, drawn on top there
// and takes taps.
bool InReach(GameDriver& driver, const std::string& path) {
  const auto* button = driver.Get<qv::Button>(path);
  const qv::Vec2 size = driver.engine().input.screenSize();
  const qv::Vec2 screen = OnScreen(driver, path);
  if (screen.x < 0 || screen.y < 0 || screen.x > size.x || screen.y > size.y) return false;
  const qv::GameObject* hit = qv::RaycastTopmost(driver.scene().root(), Spot(driver, path));
  return button && hit && hit->GetComponentInParent<qv::Button>() == button;
}

// Another button of the panel that a tap reaches and that takes it now, or nothing.
std::optional<std::string> AnotherButton(GameDriver& driver, const Row& row) {
  const qv::GameObject* panel = driver.Find(row.panel);
  for (qv::Button* button : ShownButtons(driver.scene().root())) {
    const std::string path = button->gameObject().Path();
    if (path != row.button && button->IsInteractable() && button->gameObject().IsDescendantOf(*panel) &&
        InReach(driver, path)) {
      return path;
    }
  }
  return std::nullopt;
}

std::string Tap(const std::string& at) { return "tap " + at + "\n"; }
// Pressed and released in one frame: two of these are a double tap in two frames in a row.
std::string QuickTap(const std::string& at) { return "press " + at + "\nrelease\nframes 1\n"; }

// The game reached and at rest under the panel, then the taps.
Outcome AtRest(const Row& row, const std::function<std::string(GameDriver&, const std::string& at)>& taps) {
  return fast_taps::Play(row.start, row.before + row.opener.value_or("") + kRest, [&](GameDriver& driver) {
    EXPECT_TRUE(InReach(driver, row.button)) << row.button << " is not in reach at rest";
    return taps(driver, PointOf(driver, row.button));
  });
}

// The game up to the panel's opening, then the opener and the frames into
// the entrance, then the taps (with no taps: the same frames left alone).
Outcome DuringTheEntrance(const Row& row, int taps) {
  return fast_taps::Play(row.start, row.before, [&](GameDriver& driver) {
    EXPECT_EQ(driver.Play(*row.opener), "");
    const GameShow* panel = driver.Get<GameShow>(row.panel);
    const auto entering = [panel] { return panel && panel->Tweener && panel->UIState; };
    int frames = 0;
    for (; frames < 600 && !entering(); ++frames) driver.RunFrames(1);
    EXPECT_TRUE(entering()) << row.panel << " never slid in";
    driver.RunFrames(kIntoTheEntrance);
    while (entering() && !InReach(driver, row.button)) driver.RunFrames(1);
    EXPECT_TRUE(entering()) << row.button << " was never in reach during the entrance";
    const std::string at = PointOf(driver, row.button);
    std::string script;
    for (int i = 0; i < taps; ++i) script += QuickTap(at);
    return script + Frames(kTapFrames - taps);
  });
}

// The dump without the clock: slow taps and quick ones end at other frames.
Outcome Timeless(Outcome outcome) {
  nlohmann::json dump = nlohmann::json::parse(outcome.dump);
  for (const char* field : {"frame", "time", "clock", "downValue"}) dump.erase(field);
  outcome.dump = dump.dump();
  return outcome;
}

void ExpectSame(const Outcome& actual, const Outcome& expected, const char* sequence) {
  SCOPED_TRACE(sequence);
  EXPECT_EQ(actual.dump, expected.dump);
  EXPECT_EQ(actual.log, expected.log);
  EXPECT_EQ(actual.stored, expected.stored);
}

class FastTapSequencesTest : public ::testing::TestWithParam<Row> {};

TEST_P(FastTapSequencesTest, EveryTapHasOneEffect) {
  const Row& row = GetParam();
  if (row.effect == Effect::Nothing) {
    const Outcome untapped = AtRest(row, [](GameDriver&, const std::string&) { return Frames(kTapFrames); });
    ExpectSame(AtRest(row, [](GameDriver&, const std::string& at) { return Tap(at) + Frames(kTapFrames - 2); }), untapped,
               "a tap");
    ExpectSame(AtRest(row, [](GameDriver&, const std::string& at) { return QuickTap(at) + QuickTap(at) + Frames(kTapFrames - 2); }),
               untapped, "a double tap in two frames in a row");
  } else if (row.effect == Effect::Once) {
    const Outcome once = AtRest(row, [](GameDriver&, const std::string& at) { return Tap(at) + Frames(kTapFrames - 2); });
    ExpectSame(AtRest(row, [](GameDriver&, const std::string& at) { return Tap(at) + Tap(at) + Frames(kTapFrames - 4); }),
               once, "twice as fast as a finger taps");
    ExpectSame(AtRest(row, [](GameDriver&, const std::string& at) { return Tap(at) + Frames(6) + Tap(at) + Frames(kTapFrames - 10); }),
               once, "again while the panel slides out");
    ExpectSame(AtRest(row,
                      [&row](GameDriver& driver, const std::string& at) {
                        const std::optional<std::string> other = AnotherButton(driver, row);
                        const std::string second = other ? Tap(PointOf(driver, *other)) : Tap(at);
                        return Tap(at) + Frames(3) + second + Frames(kTapFrames - 7);
                      }),
               once, "another button of the panel while it slides out");
    const Outcome quickOnce = AtRest(row, [](GameDriver&, const std::string& at) { return QuickTap(at) + Frames(kTapFrames - 1); });
    ExpectSame(AtRest(row, [](GameDriver&, const std::string& at) { return QuickTap(at) + QuickTap(at) + Frames(kTapFrames - 2); }),
               quickOnce, "a double tap in two frames in a row");
  } else {
    const Outcome slowly = Timeless(
        AtRest(row, [](GameDriver&, const std::string& at) { return Tap(at) + "settle\n" + Tap(at) + Frames(kTapFrames - 4); }));
    ExpectSame(Timeless(AtRest(row, [](GameDriver&, const std::string& at) { return Tap(at) + Tap(at) + Frames(kTapFrames - 4); })),
               slowly, "twice as fast as a finger taps");
    ExpectSame(Timeless(AtRest(row, [](GameDriver&, const std::string& at) { return QuickTap(at) + QuickTap(at) + Frames(kTapFrames - 2); })),
               slowly, "a double tap in two frames in a row");
  }
  if (!row.opener) return;
  const Outcome untouched = DuringTheEntrance(row, 0);
  const Outcome tapped = DuringTheEntrance(row, 1);
  if (row.effect == Effect::Nothing) {
    ExpectSame(tapped, untouched, "a tap during the entrance");
    return;
  }
  EXPECT_TRUE(tapped.dump != untouched.dump || tapped.log != untouched.log || tapped.stored != untouched.stored)
      << "a tap during the entrance acts";
  if (row.effect == Effect::Once) ExpectSame(DuringTheEntrance(row, 2), tapped, "a double tap during the entrance");
}

// The stored games of the rows.
void FreshInstall(qv::PreferenceStore& prefs) { prefs.DeleteKey("userID"); }
void WithAgeTyped(qv::PreferenceStore& prefs) { FreshInstall(prefs); }
void EndingGameThatEarned(qv::PreferenceStore& prefs) {
  fast_taps::EndingGameWithoutCoins(prefs);
  prefs.SetInt("GETMONEY", 12);
}
void EndingGameLevelModeLocked(qv::PreferenceStore& prefs) {
  fast_taps::EndingGameWithoutCoins(prefs);
  prefs.SetInt("MONEY", 700);
  prefs.SetInt("C_HARDUNLOCK", 0);
}
// Level 1 asks for an 8 at the top of the middle column: a 4 shot onto the
// 4 there wins it.
void LevelOneAShotFromItsWin(qv::PreferenceStore& prefs) {
  prefs.SetInt("COURSE", 1);
  prefs.SetInt("LEVELCOURSE", 1);
  prefs.SetInt("GAMEMODE", 2);
  prefs.SetInt("GAMELEVEL", 1);
  prefs.SetFloat("GAMINGTIME", 90);
  prefs.SetInt("BRICKCOUNT", 1);
  prefs.SetString("2", "4");
}
// Too few coins for any skin.
void PoorPlayer(qv::PreferenceStore& prefs) {
  prefs.SetInt("COURSE", 1);
  prefs.SetInt("MONEY", 100);
}
// The day skin bought, the wooden one on.
void OwnsDay(qv::PreferenceStore& prefs) {
  fast_taps::FreshPlayer(prefs);
  prefs.SetString("UNLOCKSKIN", "DAY");
}
// The level mode open with its help still to see: level 1 leads into it.
void LevelHelpToSee(qv::PreferenceStore& prefs) { fast_taps::FreshPlayer(prefs); }

constexpr const char* kHome = "Canvas/Panels/Home";
constexpr const char* kPause = "Canvas/Panels/Pause";
constexpr const char* kPop = "Canvas/Panels/Pop";
constexpr const char* kContinue = "Canvas/Panels/Continue";
constexpr const char* kGameOver = "Canvas/Panels/GameOver";
constexpr const char* kGrade = "Canvas/Panels/Grade";
constexpr const char* kStore = "Canvas/Panels/Store";
constexpr const char* kPurchase = "Canvas/Panels/Purchase";
constexpr const char* kLevels = "Canvas/Panels/LevelSelect";
constexpr const char* kBox = "Canvas/Panels/MessageBox";
constexpr const char* kAgreement = "Canvas/Panels/Agreement";

std::string In(const char* panel, const std::string& button) { return std::string(panel) + "/" + button; }
std::string Click(const std::string& path) { return "click " + path + "\n"; }

std::vector<Row> Rows() {
  const Start player{fast_taps::FreshPlayer, std::nullopt};
  const Start locked{fast_taps::LevelModeLocked, std::nullopt};
  const Start inPlay{fast_taps::SmallBoard, 0};
  const Start levelGame{fast_taps::InTheLevels, 2};
  const Start storedBoard{fast_taps::SmallBoard, std::nullopt};
  const std::string settings = "settle\n" + Click(In(kHome, "Settings/Gear")) + "settle\n";
  const std::string toGameOver = "settle\nshoot 4\nsettle\n" + Click(In(kContinue, "Dialog/NoThanks"));
  const std::string gameOverSettings = toGameOver + kRest + Click(In(kGameOver, "Settings/Gear")) + "settle\n";
  const std::string toStore = "settle\n" + Click(In(kHome, "Store"));
  const std::string toLevels = "settle\n" + Click(In(kHome, "Modes/Levels"));
  const std::string level1 = "Strip/Pages/Page1/Cells/Level1/UnLock";
  std::vector<Row> rows = {
      // Home.
      {"HomePlay", player, "", "", kHome, In(kHome, "Play")},
      {"HomeHard", player, "", "", kHome, In(kHome, "Modes/Hard")},
      {"HomeLevels", player, "", "", kHome, In(kHome, "Modes/Levels")},
      {"HomeLevelsLocked", locked, "", "", kHome, In(kHome, "Modes/Levels/Lock")},
      {"HomeStore", player, "", "", kHome, In(kHome, "Store")},
      {"HomeWatchMoney", player, "", "", kHome, In(kHome, "WatchMoney"), Effect::Each},
      {"HomeSettings", player, "", "", kHome, In(kHome, "Settings/Gear"), Effect::Each},
      {"HomeSoundOff", player, settings, std::nullopt, kHome, In(kHome, "Settings/Sound"), Effect::Each},
      {"HomeShakeOff", player, settings, std::nullopt, kHome, In(kHome, "Settings/Shake"), Effect::Each},
      {"HomeMotionReduced", player, settings, std::nullopt, kHome, In(kHome, "Settings/Motion"), Effect::Each},
      // The unfinished-game pop-up.
      // Its entrance plays under the loading cover, which takes every tap.
      {"PopContinue", storedBoard, "", std::nullopt, kPop, In(kPop, "Dialog/Continue")},
      {"PopNewGame", storedBoard, "", std::nullopt, kPop, In(kPop, "Dialog/NewGame")},
      {"PopHome", storedBoard, "", std::nullopt, kPop, In(kPop, "Dialog/Home")},
      // The HUD and the pause panel.
      {"HudPause", inPlay, "settle\n", std::nullopt, kPause, "Canvas/Board/HUD/PauseButton"},
      {"PauseContinue", inPlay, "settle\n", Click("Canvas/Board/HUD/PauseButton"), kPause, In(kPause, "Dialog/Continue")},
      {"PauseRestart", inPlay, "settle\n", Click("Canvas/Board/HUD/PauseButton"), kPause, In(kPause, "Dialog/Restart")},
      {"PauseHome", inPlay, "settle\n", Click("Canvas/Board/HUD/PauseButton"), kPause, In(kPause, "Dialog/Home")},
      {"PauseRank", inPlay, "settle\n", Click("Canvas/Board/HUD/PauseButton"), kPause, In(kPause, "Buttons/Rank"),
       Effect::Each},
      {"PauseLevels", levelGame, "settle\n", Click("Canvas/Board/HUD/PauseButton"), kPause,
       In(kPause, "Buttons/LevelSelect")},
      {"PauseSoundOff", inPlay, "settle\n", Click("Canvas/Board/HUD/PauseButton"), kPause, In(kPause, "Buttons/Sound"),
       Effect::Each},
      // The continue offer.
      {"ContinueRevive", {fast_taps::EndingGameWithCoins, 0}, "settle\n", "shoot 4\n", kContinue,
       In(kContinue, "Dialog/ReviveMoney")},
      {"ContinueVideo", {fast_taps::EndingGameWithoutCoins, 0}, "settle\n", "shoot 4\n", kContinue,
       In(kContinue, "Dialog/WatchAd")},
      {"ContinueNoThanks", {fast_taps::EndingGameWithCoins, 0}, "settle\n", "shoot 4\n", kContinue,
       In(kContinue, "Dialog/NoThanks")},
      {"ContinueHeart", {fast_taps::EndingGameWithCoins, 0}, "settle\n", "shoot 4\n", kContinue,
       In(kContinue, "Dialog/Timer/Heart"), Effect::Each},
      // Game over.
      {"GameOverRestart", {fast_taps::EndingGameWithoutCoins, 0}, toGameOver, "", kGameOver, In(kGameOver, "Actions/Restart")},
      {"GameOverHome", {fast_taps::EndingGameWithoutCoins, 0}, toGameOver, "", kGameOver, In(kGameOver, "Home")},
      {"GameOverStore", {fast_taps::EndingGameWithoutCoins, 0}, toGameOver, "", kGameOver, In(kGameOver, "Store")},
      {"GameOverLevels", {fast_taps::EndingGameWithoutCoins, 0}, toGameOver, "", kGameOver, In(kGameOver, "Levels")},
      {"GameOverLevelsLocked", {EndingGameLevelModeLocked, 0}, toGameOver, "", kGameOver, In(kGameOver, "Levels/Lock")},
      {"GameOverDoubleCoins", {EndingGameThatEarned, 0}, toGameOver, "", kGameOver, In(kGameOver, "Card/Info/DoubleMoney")},
      {"GameOverWatchMoney", {fast_taps::EndingGameWithoutCoins, 0}, toGameOver, "", kGameOver,
       In(kGameOver, "Actions/WatchMoney"), Effect::Each},
      {"GameOverSettings", {fast_taps::EndingGameWithoutCoins, 0}, toGameOver, "", kGameOver,
       In(kGameOver, "Settings/Gear"), Effect::Each},
      {"GameOverSoundOff", {fast_taps::EndingGameWithoutCoins, 0}, gameOverSettings, std::nullopt, kGameOver,
       In(kGameOver, "Settings/Sound"), Effect::Each},
      {"GameOverNextLevel", {LevelOneAShotFromItsWin, std::nullopt},
       "settle\n" + Click(In(kPop, "Dialog/Continue")) + "settle\nnext 4\nshoot 2\n", "", kGameOver,
       In(kGameOver, "Actions/NextLevel")},
      // The rating prompt.
      {"GradeLater", {fast_taps::EndingFifthGame, 0}, toGameOver, "", kGrade, In(kGrade, "Dialog/Later")},
      {"GradeRate", {fast_taps::EndingFifthGame, 0}, toGameOver, "", kGrade, In(kGrade, "Dialog/Rate")},
      // The milestone.
      {"MilestoneContinue", {fast_taps::BeforeTheMilestone, 0}, "settle\nnext 1024\n", "shoot 0\n",
       "Canvas/Panels/Achievement", "Canvas/Panels/Achievement/Dialog/Continue"},
      // The message boxes: the level mode's unlock and the level help.
      {"UnlockSure", locked, "settle\n", Click(In(kHome, "Modes/Levels")), kBox, In(kBox, "Dialog/Sure")},
      {"UnlockClose", locked, "settle\n", Click(In(kHome, "Modes/Levels")), kBox, In(kBox, "Dialog/Close")},
      {"LevelHelpClose", {fast_taps::InTheLevels, std::nullopt}, toLevels + "settle\n" + Click(In(kLevels, level1)) + "settle\n",
       Click("Canvas/Board/HUD/MissionType/Icon"), kBox, In(kBox, "Dialog/Close")},
      // The store and its coin page.
      {"StoreClose", player, "settle\n", Click(In(kHome, "Store")), kStore, In(kStore, "Window/Close")},
      {"StoreMoreCoins", player, "settle\n", Click(In(kHome, "Store")), kStore, In(kStore, "Window/Coins/More")},
      {"StoreFreeCoins", player, "settle\n", Click(In(kHome, "Store")), kStore, In(kStore, "Window/FreeCoins")},
      {"StoreBuy", player, "settle\n", Click(In(kHome, "Store")), kStore, In(kStore, "Window/List/Items/DAY/Unlock")},
      // Its only effect, the prompt that the coins do not cover it, has gone by the end.
      {"StoreBuyTooDear", {PoorPlayer, std::nullopt}, "settle\n" + Click(In(kHome, "Store")), std::nullopt, kStore,
       In(kStore, "Window/List/Items/DAY/Unlock"), Effect::Each},
      {"StoreUseOwned", {OwnsDay, std::nullopt}, "settle\n", Click(In(kHome, "Store")), kStore,
       In(kStore, "Window/List/Items/DAY/Use")},
      {"CoinPageClose", player, toStore + "settle\n", Click(In(kStore, "Window/Coins/More")), kPurchase,
       In(kPurchase, "Dialog/Close")},
      // The coin page's video button stays on its page: its taps are in SkinStoreTest.
      // The level select.
      {"LevelsBack", player, "settle\n", Click(In(kHome, "Modes/Levels")), kLevels, In(kLevels, "Back")},
      {"LevelsNextPage", player, "settle\n", Click(In(kHome, "Modes/Levels")), kLevels, In(kLevels, "Footer/Next"),
       Effect::Each},
      {"LevelsLockedLevel", player, "settle\n", Click(In(kHome, "Modes/Levels")), kLevels,
       In(kLevels, "Strip/Pages/Page1/Cells/Level2/Lock"), Effect::Nothing},
      {"LevelsFirstLevel", {fast_taps::InTheLevels, std::nullopt}, "settle\n", Click(In(kHome, "Modes/Levels")), kLevels,
       In(kLevels, level1)},
      {"LevelsFirstLevelWithItsHelp", {LevelHelpToSee, std::nullopt}, "settle\n", Click(In(kHome, "Modes/Levels")),
       kLevels, In(kLevels, level1)},
      // The level tour's last step: its button comes once the tour has played.
      {"LevelTourKnown", levelGame, "settle\ncall GameUIManager.ShowLevelOneCourse()\nseconds 8\n", std::nullopt,
       "Canvas/Panels/Course", "Canvas/Panels/Course/Know"},
      // The age gate of a first launch.
      // Its entrance plays under the loading cover, which takes every tap.
      {"AgeKey", {FreshInstall, std::nullopt}, "", std::nullopt, kAgreement, In(kAgreement, "Dialog/Pad/Key1"),
       Effect::Each},
      {"AgeClear", {FreshInstall, std::nullopt}, "", std::nullopt, kAgreement, In(kAgreement, "Dialog/Pad/Clear"),
       Effect::Each},
      {"AgePrivacy", {FreshInstall, std::nullopt}, "", std::nullopt, kAgreement, In(kAgreement, "Dialog/Privacy"),
       Effect::Each},
      {"AgeAccept", {WithAgeTyped, std::nullopt}, "settle\n" + Click(In(kAgreement, "Dialog/Pad/Key2")), std::nullopt,
       kAgreement, In(kAgreement, "Dialog/Accept")},
  };
  return rows;
}

INSTANTIATE_TEST_SUITE_P(EveryPanelButton, FastTapSequencesTest, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Row>& row) { return row.param.name; });

}  // namespace
