// The end-of-game panels on the real scene: wired to the router, and drawn
// the way a player reads them (the countdown ring, the level banner).
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "board/GamePlayManager.h"
#include "data/GameDataManager.h"
#include "flow/GameManager.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "render/RenderFixture.h"
#include "support/GameDriver.h"
#include "ui/GameUIManager.h"

namespace {

using qv::test::Rgba;

// The countdown ring's centre on the canvas and the middle of its band.
constexpr qv::Vec2 kRingCentre{0, 110};
constexpr float kRingMiddle = 127;
// The game-over line on the canvas.
constexpr float kGameOverY = -500;
// The level banner's band, clear of its caption.
constexpr qv::Vec2 kBannerBand{-200, 165};

// A point of the ring `degrees` clockwise from straight up.
qv::Vec2 OnRing(float degrees) {
  const float angle = degrees * std::numbers::pi_v<float> / 180;
  return {kRingCentre.x + kRingMiddle * std::sin(angle), kRingCentre.y + kRingMiddle * std::cos(angle)};
}

bool Green(Rgba p) { return p.g > p.r + 30 && p.g > p.b + 30; }
bool Red(Rgba p) { return p.r > p.g + 60 && p.r > p.b + 60; }

class EndPanelsRenderTest : public ::testing::Test {
 protected:
  // A classic game in play, with no panel over it.
  void SetUp() override {
    DriverOptions options;
    options.storedData = [](qv::PreferenceStore& prefs) { prefs.SetInt("COURSE", 1); };
    driver_ = std::make_unique<GameDriver>(options);
    ASSERT_TRUE(driver_->booted());
    for (int frame = 0; frame < 600 && !GameManager::Instance()->Resume(); ++frame) driver_->RunFrames(1);
    ASSERT_TRUE(GameManager::Instance()->Resume()) << "loading never finished";
    GameManager::Instance()->GameStart(0);
    driver_->RunSeconds(1);
    ui_ = GameUIManager::Instance();
    ASSERT_FALSE(ui_->UIState()) << "a panel is still open over the game";
  }

  // Draws the frame and keeps a copy in the test folder for a look by eye.
  void Shoot(const std::string& name) {
    shot_ = driver_->Capture();
    ASSERT_TRUE(shot_);
    const std::string file = ::testing::TempDir() + "quorvex-panel-" + name + ".png";
    IMG_SavePNG(shot_->pixels.get(), file.c_str());
  }

  Rgba At(qv::Vec2 design) const {
    const qv::Vec2 p = driver_->engine().renderer().mapping().DesignToPixel(design);
    return qv::test::PixelOf(*shot_, static_cast<int>(p.x), static_cast<int>(p.y));
  }

  std::unique_ptr<GameDriver> driver_;
  GameUIManager* ui_ = nullptr;
  qv::SpritePtr shot_;
};

TEST_F(EndPanelsRenderTest, EveryEndOfGamePanelIsOnTheSceneAndStartsHidden) {
  const GameShow* panels[] = {ui_->m_Continue.get(),     ui_->m_GameOver.get(),      ui_->m_WinLosePanel.get(),
                              ui_->m_Achievement.get(),  ui_->m_gameOverWatch.get(), ui_->m_Grade.get(),
                              ui_->m_Pop.get()};
  for (const GameShow* panel : panels) {
    ASSERT_NE(panel, nullptr);
    SCOPED_TRACE(panel->gameObject().name());
    EXPECT_FALSE(panel->UIState);
    EXPECT_FALSE(panel->gameObject().activeSelf());
  }

  // The countdown is a radial picture at its parent's origin, where each
  // offer puts it back; the offer's price and times are the scene's.
  const ContinuePanel& offer = *ui_->m_Continue;
  ASSERT_TRUE(offer.m_TimerImage && offer.m_ReviveMoney && offer.m_WatchAd && offer.m_DuckEyes &&
              offer.m_ReturnTimeImage);
  EXPECT_EQ(offer.m_TimerImage->fill, qv::Image::Fill::Radial360);
  EXPECT_EQ(offer.m_TimerImage->gameObject().localPosition(), (qv::Vec2{0, 0}));
  EXPECT_EQ(offer.m_MoneyNeed, 50);
  EXPECT_EQ(offer.m_WaitTime, 5);
  EXPECT_EQ(offer.m_ReturnTime, 2);
}

TEST_F(EndPanelsRenderTest, TheCountdownRingEmptiesClockwiseAndGlowsRedInTheLastSeconds) {
  ui_->OpenContinuePanel(nullptr, 0);
  struct Moment {
    const char* name;
    double at;           // seconds since the offer opened
    float lastShown;     // the ring is drawn from straight up to here, clockwise
    bool lastSeconds;    // the red glow stands behind the emptied part
  };
  double elapsed = 0;
  for (const Moment& m : {Moment{"early", 1, 288, false}, Moment{"last-seconds", 3.5, 108, true}}) {
    SCOPED_TRACE(m.name);
    driver_->RunSeconds(m.at - elapsed);
    elapsed = m.at;
    ASSERT_NO_FATAL_FAILURE(Shoot(std::string("continue-") + m.name));
    for (float degrees : {20.0f, 90.0f, 150.0f, 200.0f, 250.0f, 320.0f}) {
      SCOPED_TRACE(degrees);
      const Rgba p = At(OnRing(degrees));
      const bool shown = degrees < m.lastShown - 6;
      const bool gone = degrees > m.lastShown + 6;
      if (shown) {
        EXPECT_TRUE(Green(p)) << "the time left";
      }
      if (gone) {
        EXPECT_EQ(Red(p), m.lastSeconds) << "the time gone";
        EXPECT_FALSE(Green(p));
      }
    }
  }
}

TEST_F(EndPanelsRenderTest, TheLevelBannerIsGreenForAWinAndRedForALoss) {
  struct Case {
    const char* name;
    bool won;
  };
  for (const Case& c : {Case{"won", true}, Case{"lost", false}}) {
    SCOPED_TRACE(c.name);
    GamePlayManager::Instance()->GameWin = c.won;
    ui_->OpenWinLosePanel(nullptr, 0);
    driver_->RunSeconds(0.6);
    ASSERT_NO_FATAL_FAILURE(Shoot(std::string("level-") + c.name));
    const Rgba band = At(kBannerBand);
    EXPECT_EQ(Green(band), c.won);
    EXPECT_EQ(Red(band), !c.won);
    ui_->CloseCurrentPanel(nullptr, 0);
    driver_->RunSeconds(0.6);
  }
}

TEST_F(EndPanelsRenderTest, TheDangerStripeCoversTheGameOverLineAndWarmsTheLanesAboveIt) {
  qv::GameObject* danger = GamePlayManager::Instance()->m_NoticeDanger.get();
  ASSERT_NE(danger, nullptr);
  const qv::Vec2 onTheLine{-236, kGameOverY};
  const qv::Vec2 aboveTheLine{-236, kGameOverY + 60};  // a lane clear of the preview

  ASSERT_NO_FATAL_FAILURE(Shoot("no-danger"));
  const Rgba calmLane = At(aboveTheLine);
  danger->SetActive(true);
  driver_->RunFrames(1);
  ASSERT_NO_FATAL_FAILURE(Shoot("danger"));
  const Rgba stripe = At(onTheLine);
  EXPECT_GT(stripe.r, 200);
  EXPECT_GT(stripe.r, stripe.b + 100);
  const Rgba warnedLane = At(aboveTheLine);
  EXPECT_GT(warnedLane.r - warnedLane.g, calmLane.r - calmLane.g + 25);
}

}  // namespace
