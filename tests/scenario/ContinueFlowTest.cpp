// The continue offer on the real scene: the screenshot before the panel, the
// ways the offer ends the game, and a granted continue.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "board/GamePlayManager.h"
#include "data/GameDataManager.h"
#include "flow/GameManager.h"
#include "skins/ConfigeManager.h"
#include "support/GameDriver.h"
#include "ui/ContinuePanel.h"
#include "ui/GameUIManager.h"

namespace {

using State = GamePlayManager::GameState;

// Makes the continue offer in a running classic game, leaves it in different ways and reads the
// outcome from the board's state, the panels' UIState and the captured log. Boot starts a game
// with a chosen ad behaviour, and Offer brings it to the open panel. The first test skips Offer
// because it has to look at the frame before the panel opens.
class ContinueFlowTest : public ::testing::Test {
 protected:
  ContinueFlowTest() { Boot(); }

  // A classic game waiting for its first shot.
  void Boot(qv::AdBehaviour ads = qv::AdBehaviour::Instant) {
    driver_.reset();  // one game at a time: the scene's managers are singletons
    DriverOptions options;
    options.ads = ads;
    options.startMode = 0;
    options.storedData = [](qv::PreferenceStore& prefs) {
      prefs.SetInt("COURSE", 1);
      prefs.SetInt("userID", 1);
    };
    driver_ = std::make_unique<GameDriver>(options);
    board_ = GamePlayManager::Instance();
    ui_ = GameUIManager::Instance();
    // The wait is capped at 600 frames, ten seconds, so a game that never gets ready cannot hang
    // the test.
    for (int i = 0; i < 60 * 10 && board_->State() != State::StartWait; ++i) driver_->RunFrames(1);
  }

  // The offer as the board makes it when the stack has crept too low.
  void Offer() {
    GameManager::Instance()->OpenContinuePanel();
    driver_->RunSeconds(1);
    ASSERT_TRUE(Open(ui_->m_Continue.get()));
    // Drops the lines logged so far, so later counts cover just what happens on the open offer.
    driver_->engine().log.ClearCaptured();
  }

  // A panel that does not exist counts as closed.
  static bool Open(const GameShow* panel) { return panel && panel->UIState; }

  std::unique_ptr<GameDriver> driver_;
  GamePlayManager* board_ = nullptr;
  GameUIManager* ui_ = nullptr;
};

TEST_F(ContinueFlowTest, TheOfferWaitsForTheScreenshotOfTheFrameItWasMadeIn) {
  const std::filesystem::path file = driver_->dataDir() / "Quorvex-GameOver-Screen.png";
  // With no file beforehand, the one found a frame later must come from this offer.
  ASSERT_FALSE(std::filesystem::exists(file));
  GameManager::Instance()->OpenContinuePanel();
  EXPECT_EQ(board_->State(), State::ContinueWait);
  EXPECT_FALSE(Open(ui_->m_Continue.get())) << "the panel opens once the screen is captured";
  driver_->RunFrames(1);
  EXPECT_TRUE(std::filesystem::is_regular_file(file));
  ASSERT_NE(ConfigeManager::Instance()->WinTexture(), nullptr);
  EXPECT_TRUE(Open(ui_->m_Continue.get()));
}

TEST_F(ContinueFlowTest, EveryWayOutOfTheOfferEndsTheGameWithoutAReward) {
  struct Case {
    const char* name;
    const char* script;  // what the player does on the open offer
    qv::AdBehaviour ads = qv::AdBehaviour::Instant;
  };
  const Case cases[] = {
      {"give up", "call ContinuePanel.NoThanks\ncall GameManager.ContinueToGameOver"},
      {"the video fails", "call ContinuePanel.WatchAd\ncall GameManager.WatchAD\nframes 2", qv::AdBehaviour::Fail},
      {"the countdown runs out", "seconds 6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The ad behaviour is fixed when the driver is built, so a case needs a new game, which also
    // gives it a fresh log and board.
    Boot(c.ads);
    Offer();
    GameDataManager& data = *GameDataManager::Instance();
    const int coins = data.m_Money;
    EXPECT_EQ(driver_->Play(c.script), "");
    // The state is checked at once, while the panels get another 1.5 seconds to change over.
    EXPECT_EQ(board_->State(), State::GameOver);
    driver_->RunSeconds(1.5);
    EXPECT_FALSE(Open(ui_->m_Continue.get()));
    EXPECT_TRUE(Open(ui_->m_GameOver.get()));
    // A failed video and a countdown that ran out are logged as a skip, just like giving up.
    EXPECT_EQ(driver_->CountLines("Button_2:Continuing_Skip"), 1);
    EXPECT_EQ(driver_->CountLines("Button_2:Continuing_Video"), 0);
    EXPECT_EQ(driver_->CountLines("Ads_03:Continue"), 0);
    EXPECT_EQ(driver_->CountLines("SubmitScore"), 1) << "the game is over once";
    EXPECT_FALSE(board_->m_ContinueGame);
    EXPECT_EQ(data.m_Money, coins);
  }
}

TEST_F(ContinueFlowTest, AGrantedContinueStopsTheCountdownAndAddsTheClockOnceThePanelHasClosed) {
  Offer();
  ContinuePanel& panel = *ui_->m_Continue;
  // Read before the continue is granted, as the base for both clock checks.
  const float clock = board_->m_gameTime;
  GameManager::Instance()->ContinueGame();
  // A countdown left running would end the game the player has just continued.
  EXPECT_FALSE(panel.m_ShowTimer);
  EXPECT_EQ(board_->m_gameTime, clock) << "nothing resumes before the panel is gone";
  driver_->RunSeconds(1);
  EXPECT_FALSE(Open(&panel));
  // Exact equality also shows that the clock did not run on during that second.
  EXPECT_EQ(board_->m_gameTime, clock + GamePlayManager::AddgameTime);
  EXPECT_EQ(driver_->CountLines("Button_2:Continuing_Skip"), 0);
}

}  // namespace
