// The game-over card after a real game over: the last frame's screenshot on
// it, the double-coins offer only for coins earned, the figures centred in
// their column with no hole, BEST under SCORE, and the mark of a new best.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "board/GamePlayManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "skins/ConfigeManager.h"
#include "support/GameDriver.h"
#include "support/StoredGames.h"
#include "ui/GameOverPanel.h"
#include "ui/GameUIManager.h"

namespace {

constexpr const char* kCard = "Canvas/Panels/GameOver/Card";
constexpr const char* kPicture = "Canvas/Panels/GameOver/Card/Shot/Picture";
constexpr const char* kInfo = "Canvas/Panels/GameOver/Card/Info";
constexpr const char* kDouble = "Canvas/Panels/GameOver/Card/Info/DoubleMoney";
constexpr const char* kNewBest = "Canvas/Panels/GameOver/Card/Info/Score/NewBest";
constexpr const char* kScore = "Canvas/Panels/GameOver/Card/Info/Score";
constexpr const char* kBestLabel = "Canvas/Panels/GameOver/Card/Info/Best/Label";
constexpr const char* kBestValue = "Canvas/Panels/GameOver/Card/Info/Best/MaxScore";

struct CardCase {
  const char* name;
  int storedBest;    // the best before this game (its score is 4)
  int earnedCoins;   // coins this game had collected
  bool newBest;
};

const CardCase kCardCases[] = {
    {"a new best and coins", 0, 12, true},
    {"no new best, no coins", 100, 0, false},
    {"no new best, coins", 100, 3, false},
    {"a new best, no coins", 2, 0, true},
};

// A classic game whose one shot merges a 2 into column 4 (4 points) while a
// stored column of seven bricks ends it; the player declines the continue.
std::unique_ptr<GameDriver> PlayToTheCard(const CardCase& row) {
  DriverOptions options;
  options.startMode = 0;
  options.storedData = [row](qv::PreferenceStore& prefs) {
    qv::test::StoreGameAboutToEnd(prefs);
    prefs.SetInt("MAXSCORE", row.storedBest);
    prefs.SetInt("GETMONEY", row.earnedCoins);
    prefs.SetString("4", "2");
  };
  auto driver = std::make_unique<GameDriver>(options);
  EXPECT_TRUE(driver->booted());
  EXPECT_EQ(driver->Play("settle\nnext 2\nshoot 4\nsettle\n"
                         "click Canvas/Panels/Continue/Dialog/NoThanks\nsettle\nseconds 2"),
            "");
  return driver;
}

bool Shown(GameDriver& driver, const char* path) {
  qv::GameObject* object = driver.Find(path);
  return object && object->activeInHierarchy();
}

TEST(GameOverCardTest, TheCardShowsTheLastFrameAndOffersNothingForNothing) {
  for (const CardCase& row : kCardCases) {
    SCOPED_TRACE(row.name);
    std::unique_ptr<GameDriver> driver = PlayToTheCard(row);
    ASSERT_TRUE(GameUIManager::Instance()->m_GameOver->UIState);
    ASSERT_EQ(GamePlayManager::Instance()->m_Score, 4);
    ASSERT_EQ(GamePlayManager::Instance()->GetMoney, row.earnedCoins);

    const auto* picture = driver->Get<qv::Image>(kPicture);
    ASSERT_NE(picture, nullptr) << "the card holds the screenshot";
    EXPECT_TRUE(Shown(*driver, kPicture));
    ASSERT_NE(ConfigeManager::Instance()->WinTexture(), nullptr);
    EXPECT_EQ(picture->sprite, ConfigeManager::Instance()->WinTexture());
    EXPECT_TRUE(picture->preserveAspect);

    EXPECT_EQ(Shown(*driver, kDouble), row.earnedCoins > 0);
    EXPECT_EQ(Shown(*driver, kNewBest), row.newBest);
  }
}

TEST(GameOverCardTest, TheFiguresStandCentredInTheirColumnWithBestUnderScore) {
  for (const CardCase& row : kCardCases) {
    SCOPED_TRACE(row.name);
    std::unique_ptr<GameDriver> driver = PlayToTheCard(row);
    qv::GameObject* info = driver->Find(kInfo);
    ASSERT_NE(info, nullptr);
    const float gap = GameUIManager::Instance()->m_GameOver.get()->m_RowGap;

    // The shown rows touch one another (gap apart) and their middle is the
    // column's: a hidden button leaves no hole at the bottom.
    float top = 0;
    float bottom = 0;
    bool first = true;
    float previousBottom = 0;
    for (const auto& child : info->children()) {
      if (!child->activeSelf()) continue;
      const float half = child->GetComponent<qv::RectTransform>()->size.y / 2;
      const float y = child->localPosition().y;
      if (first) {
        top = y + half;
      } else {
        EXPECT_NEAR(previousBottom - (y + half), gap, 0.01f) << child->name();
      }
      previousBottom = y - half;
      bottom = y - half;
      first = false;
    }
    EXPECT_NEAR((top + bottom) / 2, 0, 0.01f);

    const float scoreX = driver->Find(kScore)->worldPosition().x;
    EXPECT_NEAR(driver->Find(kBestLabel)->worldPosition().x, scoreX, 0.01f);
    EXPECT_NEAR(driver->Find(kBestValue)->worldPosition().x, scoreX, 0.01f);
    EXPECT_LT(driver->Find(kBestLabel)->worldPosition().y, driver->Find(kScore)->worldPosition().y);
  }
}

TEST(GameOverCardTest, TappingDoubleCoinsClosesTheHoleItLeaves) {
  std::unique_ptr<GameDriver> driver = PlayToTheCard(kCardCases[0]);
  qv::GameObject* button = driver->Find(kDouble);
  ASSERT_TRUE(button->activeInHierarchy());
  const float scoreBefore = driver->Find(kScore)->localPosition().y;
  driver->Tap(button->worldPosition());
  EXPECT_FALSE(button->activeSelf());
  EXPECT_LT(driver->Find(kScore)->localPosition().y, scoreBefore) << "the figures move down into the middle";
  EXPECT_TRUE(Shown(*driver, kCard));
}

}  // namespace
