// The dialogs of the game's scene played through the runner's commands: the
// level-mode unlock, the help over a running board and the rating prompt.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ads/ADScript.h"
#include "board/Brick.h"
#include "board/GamePlayManager.h"
#include "data/GameDataManager.h"
#include "platform/device/Device.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/GameDriver.h"
#include "support/GameScripts.h"
#include "support/TestFiles.h"
#include "ui/GameUIManager.h"

namespace {

using State = GamePlayManager::GameState;

// A panel that does not exist counts as closed, so a check for a closed panel also passes when the
// scene has none.
bool IsOpen(const GameShow* panel) { return panel && panel->UIState; }

// What a script printed holds its dump lines only: no line failed.
bool OnlyDumps(const std::string& printed) {
  // Each line must begin with a brace and end with a newline, and empty output passes. Two dump
  // lines are fine; a dump followed by an error message fails at the message's first character,
  // and so does a last line without its newline.
  size_t start = 0;
  while (start < printed.size()) {
    if (printed[start] != '{') return false;
    start = printed.find('\n', start);
    if (start == std::string::npos) return false;
    ++start;
  }
  return true;
}

// A locked level mode and the coins given.
DriverOptions LockedLevelMode(int money) {
  DriverOptions options;
  // The amount is captured by value because the options outlive this function: the driver runs the
  // callback after it has returned.
  options.storedData = [money](qv::PreferenceStore& prefs) {
    prefs.SetInt("userID", 1);
    prefs.SetInt("C_HARDUNLOCK", 0);
    prefs.SetInt("MONEY", money);
  };
  return options;
}

// The system prompt, made when the scene does not give one, so that its
// showing can be seen.
qv::RectTransform& Prompt(GameDriver& driver) {
  GameUIManager& ui = *GameUIManager::Instance();
  // A prompt that the scene already provides is used as it is. One made here starts inactive, so
  // finding it active later proves that the game showed it.
  if (!ui.m_systemPrompt) {
    qv::GameObject& prompt = driver.scene().CreateObject("Prompt", driver.Find("Canvas"));
    prompt.AddComponent<qv::RectTransform>();
    prompt.SetActive(false);
    qv::GameObject& text = driver.scene().CreateObject("Text", &prompt);
    ui.m_PromptText = text.AddComponent<qv::Text>();
    driver.scene().CreateObject("Decoration", &text);
    ui.m_systemPrompt = &prompt;
  }
  return *ui.m_systemPrompt->GetComponent<qv::RectTransform>();
}

std::string Dumped(const std::string& printed, const char* field) {
  // Only the first line is parsed, so the dump has to be the first thing the script prints. The
  // field comes back as compact JSON without spaces, which is the form the expected strings must
  // have.
  return nlohmann::json::parse(printed.substr(0, printed.find('\n')))[field].dump();
}

TEST(DialogFlowsTest, AFirstLaunchAsksTheAgeOverTheHomeScreenOnceThenLeavesTheHomeScreen) {
  // Both launches use this folder, so the second one finds what the first stored.
  qv::test::TempFolder install;
  DriverOptions options;
  options.dataDir = install.path();
  options.ageGatePassed = false;
  {
    // The inner scope ends the first game before the second starts, since the managers are
    // singletons and allow one game at a time.
    GameDriver first(options);
    ASSERT_TRUE(first.booted());
    EXPECT_EQ(Dumped(first.Play("settle\ndump"), "panels"), R"(["Home","Agreement"])");
    EXPECT_FALSE(GamePlayManager::Instance()->enabled()) << "the board stands still behind the gate";
    const qv::Text* age = first.Get<qv::Text>("Canvas/Panels/Agreement/Dialog/Entry/Age");
    ASSERT_NE(age, nullptr);

    const std::string pad = "click Canvas/Panels/Agreement/Dialog/Pad/";
    // Nothing typed: accepting does nothing. Four keys make three digits.
    EXPECT_EQ(first.Play("click Canvas/Panels/Agreement/Dialog/Accept\n" + pad + "Key2\n" + pad + "Key5\n" + pad +
                         "Key1\n" + pad + "Key7"),
              "");
    // The keys 2, 5, 1 and 7 were pressed and the fourth was dropped. The missing preference below
    // shows that typing alone stores no age.
    EXPECT_EQ(age->text, "251");
    EXPECT_FALSE(first.prefs().HasKey("userage"));
    EXPECT_EQ(first.Play(pad + "Clear\n" + pad + "Key2\n" + pad + "Key5\nclick Canvas/Panels/Agreement/Dialog/Privacy"), "");
    EXPECT_EQ(age->text, "25");
    ASSERT_EQ(first.engine().device().openedUrls().size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the prefix.
    EXPECT_EQ(first.engine().device().openedUrls()[0].rfind("https://", 0), 0u) << "the privacy page is a web page";

    EXPECT_EQ(Dumped(first.Play("click Canvas/Panels/Agreement/Dialog/Accept\nsettle\ndump"), "panels"), R"(["Home"])");
    EXPECT_EQ(first.prefs().GetInt("userID", 0), 1);
    EXPECT_EQ(first.prefs().GetInt("userage", 0), 25);
    EXPECT_FALSE(ADScript::Instance()->ChildDirected()) << "25 is no child";
    EXPECT_TRUE(GamePlayManager::Instance()->enabled());
  }

  // The options still say that the age gate has not been passed, so only the data stored by the
  // first launch can keep the gate closed here.
  GameDriver second(options);
  ASSERT_TRUE(second.booted());
  EXPECT_EQ(Dumped(second.Play("settle\ndump"), "panels"), R"(["Home"])") << "asked once only";
  EXPECT_EQ(second.Play("click Canvas/Panels/Home/Play\nsettle"), "") << "the home screen takes the player on";
  EXPECT_EQ(GamePlayManager::Instance()->State(), State::CourseHandle) << "the first game's tutorial shot";
}

// Opening the level select while the level mode is locked brings up the unlock offer in the
// message box. The first settle lets the scene come to rest before the call, the last one lets the
// offer finish opening.
const char* kOfferTheUnlock =
    "settle\n"
    "call GameUIManager.OnClickOpenLevelSelect()\n"
    "settle\n";

// The rectangle an object covers on the canvas once its panel stands still.
struct Box {
  float left, bottom, right, top;
  // Shared edges count as inside here but not as an overlap below: boxes spanning 0 to 10 and 10
  // to 20 touch without overlapping.
  bool Inside(const Box& outer) const {
    return left >= outer.left && right <= outer.right && bottom >= outer.bottom && top <= outer.top;
  }
  bool Overlaps(const Box& other) const {
    return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
  }
};

Box BoxOf(const qv::GameObject& object) {
  const qv::Rect local = object.GetComponent<qv::RectTransform>()->LocalRect();
  // Two opposite corners are enough only while the object is neither rotated nor mirrored;
  // otherwise low and high would not be the box's true limits. The object must have a
  // RectTransform.
  const qv::Vec2 low = object.LocalToWorld({local.x, local.y});
  const qv::Vec2 high = object.LocalToWorld({local.x + local.w, local.y + local.h});
  return {low.x, low.y, high.x, high.y};
}

TEST(DialogFlowsTest, TheAgeGatesPrivacyLinkSitsInsideItsDialogClearOfThePadAndAccept) {
  DriverOptions options;
  options.ageGatePassed = false;
  GameDriver driver(options);
  ASSERT_TRUE(driver.booted());
  // The boxes are measured in world units, so the panel must have finished opening before they are
  // taken.
  driver.Settle();
  const qv::GameObject* dialog = driver.Find("Canvas/Panels/Agreement/Dialog");
  const qv::GameObject* privacy = driver.Find("Canvas/Panels/Agreement/Dialog/Privacy");
  ASSERT_TRUE(dialog && privacy);
  // The dialog's picture has a frame 32 units wide around its light inside.
  Box inside = BoxOf(*dialog);
  // The box is shrunk by the frame on all four sides, so a link lying on the frame fails although
  // it is within the dialog.
  inside = {inside.left + 32, inside.bottom + 32, inside.right - 32, inside.top - 32};
  const Box link = BoxOf(*privacy);
  EXPECT_TRUE(link.Inside(inside));
  std::vector<const qv::GameObject*> controls = {driver.Find("Canvas/Panels/Agreement/Dialog/Accept")};
  // The keys are taken from the pad's children, so a key added to the scene later is checked
  // without a change here.
  for (const auto& key : driver.Find("Canvas/Panels/Agreement/Dialog/Pad")->children()) controls.push_back(key.get());
  for (const qv::GameObject* control : controls) {
    ASSERT_NE(control, nullptr);
    EXPECT_FALSE(link.Overlaps(BoxOf(*control))) << control->name();
  }
}

TEST(DialogFlowsTest, TheUnlockTakesExactlyThePriceAndRefreshesThePanelBehindIt) {
  GameDriver driver(LockedLevelMode(750));
  ASSERT_TRUE(driver.booted());
  driver.Settle();
  GameUIManager& ui = *GameUIManager::Instance();
  // The game-over panel stands behind the offer, showing the coins.
  ui.CloseCurrentPanel(nullptr, 0);
  ui.OpenGameOverPanel(nullptr, 0);
  driver.Settle();
  // The same text object is read before and after the purchase, so the later 150 shows a refresh
  // of the open panel and not a newly opened one.
  const qv::Text* coins = driver.Get<qv::Text>("Canvas/Panels/GameOver/Coins/Money");
  ASSERT_NE(coins, nullptr);
  EXPECT_EQ(coins->text, "750");

  EXPECT_EQ(driver.Play(std::string(kOfferTheUnlock) + "click Canvas/Panels/MessageBox/Dialog/Sure\nsettle"), "");
  const GameDataManager& data = *GameDataManager::Instance();
  // The price is 600, so 750 coins leave 150.
  EXPECT_EQ(data.m_Money, 150);
  EXPECT_EQ(data.m_LevelUnlock, 1);
  EXPECT_EQ(driver.prefs().GetInt("C_HARDUNLOCK", -1), 1) << "the unlock is stored at once";
  EXPECT_FALSE(IsOpen(ui.m_messageBox.get()));
  EXPECT_TRUE(IsOpen(ui.m_GameOver.get()));
  EXPECT_EQ(coins->text, "150") << "the panel behind shows what is left";
  // The count takes in every line containing this text, so the longer day and coins lines are
  // included, while the day line is also checked by itself.
  EXPECT_EQ(driver.CountLines("Process_1:UnlockLevel"), 3) << "the unlock, its day and the coins left";
  EXPECT_EQ(driver.CountLines("Process_1:UnlockLevel_Day:1"), 1);
}

TEST(DialogFlowsTest, CoinsSpentWhileTheOfferStoodOpenBuyNothing) {
  // Exactly 600 coins cover the price, so the offer opens; one coin fewer at the moment of the
  // press must be enough to refuse it.
  GameDriver driver(LockedLevelMode(600));
  ASSERT_TRUE(driver.booted());
  // The prompt has to exist before the script runs, since the refusal shows it during the press on
  // Sure.
  qv::RectTransform& prompt = Prompt(driver);
  EXPECT_EQ(driver.Play(kOfferTheUnlock), "");
  GameUIManager& ui = *GameUIManager::Instance();
  ASSERT_TRUE(IsOpen(ui.m_messageBox.get()));
  GameDataManager& data = *GameDataManager::Instance();
  data.m_Money = 599;  // spent elsewhere while the offer stood open

  // Two frames instead of a settle, so that the prompt is looked at right after the press.
  EXPECT_EQ(driver.Play("click Canvas/Panels/MessageBox/Dialog/Sure\nframes 2"), "");
  EXPECT_EQ(data.m_Money, 599) << "nothing paid";
  EXPECT_EQ(data.m_LevelUnlock, 0) << "nothing unlocked";
  EXPECT_EQ(driver.prefs().GetInt("C_HARDUNLOCK", -1), 0);
  EXPECT_TRUE(prompt.gameObject().activeSelf()) << "the prompt that the coins do not cover it";
  EXPECT_EQ(prompt.size.y, 430);
  EXPECT_FALSE(IsOpen(ui.m_messageBox.get()));
  EXPECT_EQ(driver.CountLines("Process_1:UnlockLevel"), 0);
}

TEST(DialogFlowsTest, TheHelpOverMergesBeingResolvedLetsThemResolveWhenItCloses) {
  DriverOptions options;
  options.startMode = 0;
  options.storedData = [](qv::PreferenceStore& prefs) {
    prefs.SetInt("userID", 1);
    prefs.SetInt("COURSE", 1);
    prefs.SetInt("BRICKCOUNT", 2);
    prefs.SetString("2", "8:4");
  };
  GameDriver driver(options);
  ASSERT_TRUE(driver.booted());
  // The shot is in flight when the help opens: the board was in Tween.
  EXPECT_EQ(driver.Play("settle\nnext 4\nshoot 2\ncall GameUIManager.OnclickOpenMessionHelp()\nsettle"), "");
  GamePlayManager& board = *GamePlayManager::Instance();
  EXPECT_EQ(board.State(), State::Pause);
  EXPECT_TRUE(IsOpen(GameUIManager::Instance()->m_messageBox.get()));

  EXPECT_EQ(driver.Play("click Canvas/Panels/MessageBox/Dialog/Close\nsettle"), "");
  EXPECT_EQ(board.State(), State::Handle);
  ASSERT_EQ(board.m_BricksDic[2].size(), 1u) << "8, 4 and the shot 4 merged into one brick";
  EXPECT_EQ(board.m_BricksDic[2][0]->m_Number, 16);
  // The merges add up as in uninterrupted play: 4 + 4 makes 8 and 8 + 8 makes 16, for 8 + 16 = 24
  // points.
  EXPECT_EQ(board.m_Score, 24);
}

// A finished classic game and the rating prompt after it, by the finished
// games counted before it and whether the player has rated already.
struct RatingCase {
  const char* name;
  // The game played by the test comes on top of this number: 4 before makes it the 5th and the
  // prompt comes, 5 before makes it the 6th and it does not.
  int gamesBefore;
  bool rated;
  bool prompt;
  // Null in the rows without a prompt, where the test stops after checking that none opened.
  const char* choice;  // what the player presses on the prompt
  bool storePage;
};

const RatingCase kRatingCases[] = {
    {"the 5th game, three stars", 4, false, true, "Stars/Star3", false},
    {"the 10th game, four stars", 9, false, true, "Stars/Star4", true},
    {"the 15th game, rate with every star", 14, false, true, "Rate", true},
    {"the 6th game", 5, false, false, nullptr, false},
    {"the 4th game", 3, false, false, nullptr, false},
    {"the 10th game of a player who rated", 9, true, false, nullptr, false},
};

TEST(DialogFlowsTest, EveryFifthFinishedGameAsksForARatingUntilThePlayerRates) {
  for (const RatingCase& row : kRatingCases) {
    SCOPED_TRACE(row.name);
    DriverOptions options;
    options.storedData = [&row](qv::PreferenceStore& prefs) {
      prefs.SetInt("userID", 1);
      prefs.SetInt("GRADETIMERNEW", row.gamesBefore);
      prefs.SetInt("GRADE", row.rated ? 1 : 0);
    };
    GameDriver driver(options);
    ASSERT_TRUE(driver.booted());
    // The shared script may print dumps, so the output is checked for failed lines and not for
    // being empty. Turning down the continue is what finishes the game and lets it count.
    EXPECT_TRUE(OnlyDumps(driver.Play(qv::test::PlayUntilTheStackCrossesTheLine() +
                                      "click Canvas/Panels/Continue/Dialog/NoThanks\nsettle")));
    GameUIManager& ui = *GameUIManager::Instance();
    ASSERT_TRUE(IsOpen(ui.m_GameOver.get()));
    EXPECT_EQ(IsOpen(ui.m_Grade.get()), row.prompt);
    if (!row.choice) continue;

    EXPECT_EQ(driver.Play(std::string("click Canvas/Panels/Grade/Dialog/") + row.choice + "\nsettle"), "");
    EXPECT_FALSE(IsOpen(ui.m_Grade.get()));
    // Every choice in the table marks the player as having rated, even the three stars that open
    // no store page.
    EXPECT_TRUE(GameDataManager::Instance()->m_Grade) << "rated: never asked again";
    const std::vector<std::string>& opened = driver.engine().device().openedUrls();
    EXPECT_EQ(!opened.empty(), row.storePage);
  }
}

}  // namespace
