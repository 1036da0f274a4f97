// The pause panel on the real scene, drawn: it stands over a picture of the
// board taken at the press, the board itself hidden behind it, and its
// sound switch changes the setting.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <memory>
#include <string>

#include "board/GamePlayManager.h"
#include "data/GameDataManager.h"
#include "flow/GameManager.h"
#include "platform/render/Renderer.h"
#include "render/RenderFixture.h"
#include "support/GameDriver.h"
#include "support/StoredGames.h"
#include "ui/GameUIManager.h"

namespace {

using qv::test::Rgba;

// A brick of the stored board (the 8 in column 1), off its number, and the
// coin pill of the HUD, which the pause panel's dialog leaves uncovered.
constexpr qv::Vec2 kBrick{-83, 135};
constexpr qv::Vec2 kCoinPill{240, 574};

bool Darker(Rgba shaded, Rgba plain) { return shaded.r < plain.r && shaded.g < plain.g && shaded.b < plain.b; }
bool Same(Rgba a, Rgba b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

class PauseScreenRenderTest : public ::testing::Test {
 protected:
  // A classic game on a stored board, waiting for its first shot.
  void SetUp() override {
    DriverOptions options;
    options.storedData = qv::test::StoreTwoBrickBoard;
    options.startMode = 0;
    driver_ = std::make_unique<GameDriver>(options);
    ASSERT_TRUE(driver_->booted());
    board_ = GamePlayManager::Instance();
    for (int frame = 0; frame < 600 && board_->State() != GamePlayManager::GameState::StartWait; ++frame) {
      driver_->RunFrames(1);
    }
    ASSERT_EQ(board_->State(), GamePlayManager::GameState::StartWait);
    driver_->RunSeconds(1);
    ui_ = GameUIManager::Instance();
  }

  // Draws the frame and keeps a copy in the test folder for a look by eye.
  qv::SpritePtr Shoot(const std::string& name) {
    qv::SpritePtr shot = driver_->Capture();
    EXPECT_TRUE(shot);
    if (shot) IMG_SavePNG(shot->pixels.get(), (::testing::TempDir() + "quorvex-pause-" + name + ".png").c_str());
    return shot;
  }

  Rgba At(const qv::Sprite& picture, qv::Vec2 design) const {
    const qv::Vec2 p = driver_->engine().renderer().mapping().DesignToPixel(design);
    return qv::test::PixelOf(picture, static_cast<int>(p.x), static_cast<int>(p.y));
  }

  bool BoardShown() const { return board_->m_Content && board_->m_Content->activeSelf(); }

  std::unique_ptr<GameDriver> driver_;
  GamePlayManager* board_ = nullptr;
  GameUIManager* ui_ = nullptr;
};

TEST_F(PauseScreenRenderTest, ThePanelStandsOverAPictureOfTheBoardAsItWasWhenPausePressed) {
  const qv::SpritePtr before = Shoot("before");
  ASSERT_TRUE(before);
  EXPECT_EQ(driver_->Play("click Canvas/Board/HUD/PauseButton\nsettle\n"), "");
  const PausePanel& pause = *ui_->m_Pause;
  ASSERT_TRUE(pause.UIState);
  EXPECT_FALSE(BoardShown()) << "the board is hidden once the panel is up";

  const qv::Sprite* picture = pause.imageBackGround->sprite.get();
  ASSERT_TRUE(picture && picture->pixels);
  EXPECT_EQ(picture->pixels->w, before->pixels->w) << "the whole screen";
  EXPECT_EQ(picture->pixels->h, before->pixels->h);
  for (const qv::Vec2 at : {kBrick, kCoinPill}) {
    SCOPED_TRACE(at.x);
    EXPECT_TRUE(Same(At(*picture, at), At(*before, at))) << "the picture is the frame of the press, panel not in it";
  }

  const qv::SpritePtr paused = Shoot("paused");
  ASSERT_TRUE(paused);
  EXPECT_TRUE(Darker(At(*paused, kCoinPill), At(*before, kCoinPill))) << "the picture shows, shaded, around the dialog";

  const std::weak_ptr<const qv::Sprite> held = pause.imageBackGround->sprite;
  EXPECT_EQ(driver_->Play("click Canvas/Panels/Pause/Dialog/Continue\nsettle\n"), "");
  EXPECT_FALSE(pause.gameObject().activeSelf());
  EXPECT_TRUE(held.expired()) << "the picture is let go once the panel has gone";
  EXPECT_TRUE(BoardShown());
  const qv::SpritePtr resumed = Shoot("resumed");
  ASSERT_TRUE(resumed);
  EXPECT_TRUE(Same(At(*resumed, kBrick), At(*before, kBrick))) << "the board itself is back";
}

TEST_F(PauseScreenRenderTest, TheSoundSwitchTurnsTheSettingOffAndOnAgain) {
  GameDataManager& data = *GameDataManager::Instance();
  ASSERT_TRUE(data.m_Audio);
  EXPECT_EQ(driver_->Play("click Canvas/Board/HUD/PauseButton\nsettle\n"), "");
  const PausePanel& pause = *ui_->m_Pause;
  EXPECT_TRUE(pause.m_Audio->activeSelf());
  EXPECT_FALSE(pause.m_NOAudio->activeSelf());

  EXPECT_EQ(driver_->Play("click Canvas/Panels/Pause/Buttons/Sound\n"), "");
  EXPECT_FALSE(data.m_Audio);
  EXPECT_FALSE(pause.m_Audio->activeSelf());
  EXPECT_TRUE(pause.m_NOAudio->activeSelf());
  EXPECT_EQ(driver_->CountLines("Button_2:Sound"), 0) << "only the home screen's switches are counted";

  EXPECT_EQ(driver_->Play("click Canvas/Panels/Pause/Buttons/NoSound\n"), "");
  EXPECT_TRUE(data.m_Audio);
  EXPECT_TRUE(pause.m_Audio->activeSelf());
  EXPECT_FALSE(pause.m_NOAudio->activeSelf());
}

}  // namespace
