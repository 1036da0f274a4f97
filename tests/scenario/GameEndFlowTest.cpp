// The game flow at the end of a game, on the real scene: game over and what
// it stores, the rating prompt, restarting and going home.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/GamePlayManager.h"
#include "data/GameDataManager.h"
#include "data/GameLevelManger.h"
#include "flow/GameManager.h"
#include "platform/device/Device.h"
#include "skins/ConfigeManager.h"
#include "support/GameDriver.h"
#include "ui/GameUIManager.h"

namespace {

using State = GamePlayManager::GameState;

// The real game, a classic game begun as the developer start does, with the
// tutorial done unless a test stores otherwise.
class GameEndFlowTest : public ::testing::Test {
 protected:
  // Starts a fresh game and returns with the board waiting for its first shot. The test's own
  // values are written after the two defaults, so a test can override either of them. The mode
  // argument replaces whatever startMode the options carried.
  void Boot(std::function<void(qv::PreferenceStore&)> stored = nullptr, DriverOptions options = {}, int mode = 0) {
    options.startMode = mode;
    options.storedData = [stored](qv::PreferenceStore& prefs) {
      prefs.SetInt("COURSE", 1);
      prefs.SetInt("userID", 1);
      if (stored) stored(prefs);
    };
    driver_.reset();  // one game at a time: the scene's managers are singletons
    // Assigning over a live driver would build the new game first and free the old one last, hence
    // the reset above.
    driver_ = std::make_unique<GameDriver>(options);
    ASSERT_TRUE(driver_->booted());
    board_ = GamePlayManager::Instance();
    data_ = GameDataManager::Instance();
    ui_ = GameUIManager::Instance();
    // Stops at the first frame that reaches StartWait and gives up after 600 frames. A level game
    // passes through its mission banner before that.
    for (int i = 0; i < 60 * 10 && board_->State() != State::StartWait; ++i) driver_->RunFrames(1);
    ASSERT_EQ(board_->State(), State::StartWait) << "the game never started";
    // Drops the lines logged while booting, so LineAt and CountLines see only what the test itself
    // causes.
    driver_->engine().log.ClearCaptured();
  }

  GameManager& flow() { return *GameManager::Instance(); }
  // A panel that is null counts as closed.
  static bool IsOpen(const GameShow* panel) { return panel && panel->UIState; }
  // Reads the board's own flag, whatever its parents' state.
  bool BoardShown() { return board_->m_Content && board_->m_Content->activeSelf(); }

  // Where the first log line holding the text stands; -1 when none does.
  int LineAt(std::string_view text) {
    // The result is an index into the log, so two results can be compared to tell which line came
    // first.
    const auto& lines = driver_->log();
    for (size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].text.find(text) != std::string::npos) return static_cast<int>(i);
    }
    return -1;
  }

  // Owns the running game. The three pointers below are borrowed from its singletons: they go
  // stale when the driver is reset, and the next Boot sets them again.
  std::unique_ptr<GameDriver> driver_;
  GamePlayManager* board_ = nullptr;
  GameDataManager* data_ = nullptr;
  GameUIManager* ui_ = nullptr;
};

TEST_F(GameEndFlowTest, GameOverStoresTheResultShowsThePanelAndReportsTheGame) {
  // Keeps the stored data on disk, so a second driver given the same folder can read what the
  // first one left.
  qv::test::TempFolder folder;
  DriverOptions options;
  options.dataDir = folder.path();
  Boot([](qv::PreferenceStore& prefs) {
    prefs.SetInt("MAXSCORE", 900);
    prefs.SetInt("MONEY", 40);
    prefs.SetInt("BRICKCOUNT", 1);
    prefs.SetString("2", "8");
  }, options);
  // Set by hand to pass the stored best of 900 without playing any shots.
  board_->m_Score = 1234;
  data_->m_Money = 77;  // coins collected during the game
  // No shot ends this game, so the test sets the state itself and then runs the game-over flow
  // directly. The other tests here that need a finished game do the same.
  board_->ChangeState(State::GameOver);
  flow().GameOver();
  driver_->RunSeconds(1.5);

  EXPECT_TRUE(IsOpen(ui_->m_GameOver.get()));
  EXPECT_FALSE(BoardShown()) << "the game-over panel stands in front of a hidden board";
  const int reports[] = {LineAt("Process_1:EveryGameTime:"), LineAt("Process_1:Score:10001000_10002000"),
                         LineAt("SubmitScore"), LineAt("Process_1:DayGameTime:1001")};
  // A missing line gives -1, and the next index would still be greater than that, so each report
  // must be found before the order is checked.
  for (size_t i = 0; i < std::size(reports); ++i) {
    SCOPED_TRACE(i);
    ASSERT_GE(reports[i], 0);
    if (i > 0) {
      EXPECT_GT(reports[i], reports[i - 1]) << "the game's reports in their order";
    }
  }
  // Compared with the first report only; its place among the later ones is left open.
  EXPECT_GT(LineAt("Ads_03:BigEnd(all)"), reports[0]) << "raised once the panel has opened";

  // What a relaunch reads back.
  driver_.reset();
  // No stored data and no start mode are given, so the values below can only come from the folder.
  DriverOptions again;
  again.dataDir = folder.path();
  GameDriver relaunched(again);
  ASSERT_TRUE(relaunched.booted());
  qv::PreferenceStore& prefs = relaunched.prefs();
  // The default of -1 tells a missing key from a stored 0, which matters for SCORE and BRICKCOUNT
  // below.
  EXPECT_EQ(prefs.GetInt("MAXSCORE", -1), 1234);
  EXPECT_EQ(prefs.GetInt("SCORE", -1), 0);
  EXPECT_EQ(prefs.GetInt("MONEY", -1), 77);
  EXPECT_EQ(prefs.GetInt("BRICKCOUNT", -1), 0) << "an ended game leaves no board to resume";
  EXPECT_EQ(prefs.GetInt("NORMALMAXGAMETIMES", -1), 1);
  // Asks for the instance again because data_ still points into the game that was reset.
  EXPECT_EQ(GameDataManager::Instance()->m_MaxScore, 1234);
}

TEST_F(GameEndFlowTest, TheRatingPromptOpensOnEveryFifthFinishedGameUntilRated) {
  struct Case {
    const char* name;
    int gamesBefore;     // finished games counted before this one
    bool rated;
    bool continueUsed;   // a game with its continue used is not counted
    bool prompt;
  };
  // The count that decides is gamesBefore, plus one unless the continue was used. So 4 becomes 5
  // and opens the prompt, 5 becomes 6 and does not, while a continued game at 5 stays at 5 and
  // opens it. A continued first game stays at 0, which does not count as a fifth.
  const Case cases[] = {
      {"the fifth game", 4, false, false, true},
      {"the tenth game", 9, false, false, true},
      {"the sixth game", 5, false, false, false},
      {"the fourth game", 3, false, false, false},
      {"rated already", 4, true, false, false},
      {"a continued game after the fifth", 5, false, true, true},
      {"a continued first game", 0, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Boot([&c](qv::PreferenceStore& prefs) {
      prefs.SetInt("GRADETIMERNEW", c.gamesBefore);
      prefs.SetInt("GRADE", c.rated ? 1 : 0);
    });
    // Set after Boot and before the flow runs, as the flow decides whether to count the game.
    board_->m_ContinueGame = c.continueUsed;
    board_->ChangeState(State::GameOver);
    flow().GameOver();
    driver_->RunSeconds(1.5);
    EXPECT_EQ(IsOpen(ui_->m_Grade.get()), c.prompt);
    // The game-over panel opens in every case, with or without the prompt.
    EXPECT_TRUE(IsOpen(ui_->m_GameOver.get()));
  }
}

TEST_F(GameEndFlowTest, RatingClosesThePromptForGoodAndOpensTheStorePageFromFourStars) {
  for (int stars = 1; stars <= 5; ++stars) {
    SCOPED_TRACE(stars);
    Boot();
    // Opens the prompt directly, so no game has to end and the finished-game count plays no part.
    ui_->OpenGradlePanel(nullptr, 0);
    driver_->RunSeconds(1);
    ASSERT_TRUE(IsOpen(ui_->m_Grade.get()));
    flow().GradeGame(stars);
    // Belongs to the driver of this round, so it has to be fetched after Boot.
    const qv::Device& device = driver_->engine().device();
    EXPECT_TRUE(device.openedUrls().empty()) << "the page opens once the panel has closed";
    driver_->RunSeconds(1);
    EXPECT_FALSE(IsOpen(ui_->m_Grade.get()));
    // One star marks the game as rated just as five do; only the store page depends on the number,
    // with none for 1 to 3 and exactly one for 4 and 5.
    EXPECT_TRUE(data_->m_Grade);
    ASSERT_EQ(device.openedUrls().size(), stars >= 4 ? 1u : 0u);
    if (stars >= 4) {
      EXPECT_NE(device.openedUrls()[0].find(device.packageId()), std::string::npos);
    }
  }
}

TEST_F(GameEndFlowTest, TheShareButtonSharesTheScreenshotWithTheChallenge) {
  Boot();
  board_->ChangeState(State::GameOver);
  // Taken by hand before the flow runs, because the share attaches the file at ScreenshotPath.
  ConfigeManager::Instance()->CaptureScreenshot(nullptr);
  flow().GameOver();
  driver_->RunSeconds(1.5);
  EXPECT_EQ(driver_->Play("click Canvas/Panels/GameOver/Share"), "");
  const qv::Device& device = driver_->engine().device();
  ASSERT_EQ(device.shares().size(), 1u);
  const qv::Device::ShareRequest& share = device.shares()[0];
  EXPECT_EQ(share.subject, "I challenge you to beat my high score in Quorvex");
  EXPECT_EQ(share.text,
            "I challenge you to beat my high score in Quorvex. . Get the Quorvex from the link below. \nCheers\n\n"
            "https://quorvex.example/get");
  EXPECT_EQ(share.title, "Share your high score");
  EXPECT_EQ(share.attachmentType, "image/png");
  EXPECT_EQ(share.attachment, ConfigeManager::Instance()->ScreenshotPath());
  ASSERT_EQ(device.openedUrls().size(), 1u) << "the picture opens with the desktop's viewer";
  // The path is made absolute and freed of dots and links before the comparison, since the opened
  // address is built from that form.
  EXPECT_EQ(device.openedUrls()[0], qv::Device::FileUrl(std::filesystem::weakly_canonical(share.attachment)));
  EXPECT_EQ(driver_->CountLines("Button_2:End_Share"), 1);
}

TEST_F(GameEndFlowTest, RestartAndHomeReportWhereTheyWerePressedFrom) {
  struct Case {
    const char* name;
    // An empty function leaves the game as Boot left it, waiting for a shot, where neither button
    // raises any of the four events.
    std::function<void()> arrange;  // where the button is pressed
    State state;
    const char* restartEvent;  // nullptr: none of the two below
    const char* homeEvent;
  };
  const auto gameOverPanel = [this] {
    board_->ChangeState(State::GameOver);
    flow().GameOver();
    driver_->RunSeconds(1.5);
  };
  const auto paused = [this] { board_->ChangeState(State::Pause); };
  const Case cases[] = {
      {"the game-over panel", gameOverPanel, State::GameOver, "Button_2:End_Restart", "Button_2:End_BackToMenu"},
      {"a paused game", paused, State::Pause, "Button_2:Stop_restart", "Button_2:Stop_BackToMain"},
      {"a game in play", nullptr, State::StartWait, nullptr, nullptr},
  };
  const char* const kAllEvents[] = {"Button_2:End_Restart", "Button_2:Stop_restart", "Button_2:End_BackToMenu",
                                    "Button_2:Stop_BackToMain"};
  // Each place is tried twice with a fresh game, because pressing one button leaves the state the
  // other would start from.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool home : {false, true}) {
      SCOPED_TRACE(home ? "home" : "restart");
      Boot([](qv::PreferenceStore& prefs) {
        prefs.SetInt("BRICKCOUNT", 1);
        prefs.SetString("1", "32");
        prefs.SetInt("SCORE", 50);
      });
      // Boot stores the tutorial as done, so without this the check after the restart would hold
      // even if the restart did nothing.
      data_->m_Course = false;  // a restart marks the tutorial done
      if (c.arrange) c.arrange();
      ASSERT_EQ(board_->State(), c.state);
      // Cleared again because reaching the game-over panel logs lines of its own, and only the
      // button's lines should be counted.
      driver_->engine().log.ClearCaptured();
      const char* expected = home ? c.homeEvent : c.restartEvent;
      if (home) {
        flow().GameHome();
        EXPECT_EQ(board_->State(), State::None);
        // Home is still closed at 0.3 seconds and open at 0.5, so changing the delay beyond that
        // window breaks one of the two checks.
        driver_->RunSeconds(0.3);
        EXPECT_FALSE(IsOpen(ui_->m_Home.get())) << "the home panel waits for the others to close";
        driver_->RunSeconds(0.2);
        EXPECT_TRUE(IsOpen(ui_->m_Home.get()));
      } else {
        flow().GameRestart();
        EXPECT_TRUE(data_->m_Course);
        EXPECT_EQ(board_->m_Score, 0) << "a new board";
        EXPECT_TRUE(BoardShown());
        // The stored game had one brick, so a 0 here shows that the restart wrote over it.
        EXPECT_EQ(driver_->prefs().GetInt("BRICKCOUNT", -1), 0) << "the game left behind is stored as ended";
        driver_->RunSeconds(1.5);
        EXPECT_EQ(board_->State(), State::StartWait) << "the new game waits for its first shot";
      }
      // All four events are counted, not just the expected one. For Home on the game-over panel,
      // End_BackToMenu must appear once and the other three not at all, so a report from the wrong
      // place or the wrong button fails too.
      for (const char* event : kAllEvents) {
        SCOPED_TRACE(event);
        // The null check comes first because a string view cannot be compared with a null pointer.
        const bool raised = expected && std::string_view(event) == expected;
        EXPECT_EQ(driver_->CountLines(event), raised ? 1 : 0);
      }
    }
  }
}

TEST_F(GameEndFlowTest, AVideoAskedForOnTheGameOverScreenPlaysBehindTheCoverAndPaysOnce) {
  struct Case {
    qv::AdBehaviour ads;
    int paid;
  };
  // The failing video goes through the same steps as the one that plays: the cover must come up
  // and go away again, and only the pay differs.
  for (const Case& c : {Case{qv::AdBehaviour::Instant, 25}, Case{qv::AdBehaviour::Fail, 0}}) {
    SCOPED_TRACE(qv::AdBehaviourName(c.ads));
    DriverOptions options;
    options.ads = c.ads;
    Boot(nullptr, options);
    board_->ChangeState(State::GameOver);
    flow().GameOver();
    driver_->RunSeconds(1.5);
    // Read once the panel is up, so the later difference is the video's pay alone: 25 or 0.
    const int coins = data_->m_Money;
    EXPECT_EQ(driver_->Play("call GameManager.OnClickOpenWatch"), "");
    driver_->RunSeconds(0.2);
    EXPECT_TRUE(IsOpen(ui_->m_Loading.get())) << "the loading cover is up";
    EXPECT_EQ(data_->m_Money, coins) << "nothing before the video";
    driver_->RunSeconds(2);
    EXPECT_FALSE(IsOpen(ui_->m_Loading.get()));
    EXPECT_EQ(data_->m_Money, coins + c.paid);
    EXPECT_EQ(driver_->CountLines("Ads_03:Income"), c.paid > 0 ? 1 : 0);
    // Must be false after a failed video as well as after a paid one.
    EXPECT_FALSE(flow().ShowAd()) << "the settled video holds nothing back";
    EXPECT_TRUE(IsOpen(ui_->m_GameOver.get()));
  }
}

// Level 3 is won with level 4 already unlocked in the stored data, so the step to the next level
// does not depend on the win unlocking it.
TEST_F(GameEndFlowTest, NextLevelBuildsTheBoardOfTheLevelAfterTheOneWon) {
  Boot([](qv::PreferenceStore& prefs) {
    prefs.SetInt("GAMEMODE", 2);
    prefs.SetInt("GAMELEVEL", 3);
    prefs.SetInt("C_HARDUNLOCK", 4);
  }, {}, 2);
  // Marks the game as won by hand, as no mission is played out. The new board must clear the mark
  // again, which is checked below.
  board_->GameWin = true;
  board_->ChangeState(State::GameOver);
  flow().GameOver();
  driver_->RunSeconds(1.5);
  ASSERT_TRUE(IsOpen(ui_->m_GameOver.get()));

  EXPECT_EQ(driver_->Play("call GameUIManager.OnClickNextLevel"), "");
  EXPECT_EQ(data_->m_GameLevel, 4);
  // Read from the running game's preferences before any frame passes, so the level must be written
  // by the click itself and not later at quit.
  EXPECT_EQ(driver_->prefs().GetInt("GAMELEVEL", -1), 4) << "stored at once";
  EXPECT_EQ(GameLevelManger::Instance()->m_CurLevel, 4);
  EXPECT_FALSE(board_->GameWin) << "a new board";
  EXPECT_TRUE(BoardShown());
  driver_->RunSeconds(1);
  EXPECT_FALSE(IsOpen(ui_->m_GameOver.get()));
  // The banner still shows one second after the click and must have given way to the first shot by
  // four.
  EXPECT_EQ(board_->State(), State::LevelAnim) << "the mission banner comes first";
  driver_->RunSeconds(3);
  EXPECT_EQ(board_->State(), State::StartWait);
}

}  // namespace
