// The floating texts as the shipped scene places them: the "+N" coins over
// each coin counter, the revive's price taken from the panel, and the score of
// a merge rising clear of the block it scores.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "board/Brick.h"
#include "board/GamePlayManager.h"
#include "data/GameDataManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/GameDriver.h"
#include "support/StoredGames.h"
#include "ui/ContinuePanel.h"
#include "ui/GameUIManager.h"
#include "ui/MoneyAnimManager.h"

namespace {

bool Shown(GameDriver& driver, const std::string& path) {
  qv::GameObject* object = driver.Find(path);
  return object && object->activeInHierarchy();
}

// A "+N" text shows and is drawn (not transparent) just above its counter:
// its centre between the counter's centre and a counter's height above it.
void ExpectRisenOver(GameDriver& driver, const std::string& text, const std::string& counter, const std::string& gain) {
  SCOPED_TRACE(text);
  ASSERT_TRUE(Shown(driver, text));
  const auto* widget = driver.Get<qv::Text>(text);
  EXPECT_EQ(widget->text, gain);
  EXPECT_GT(widget->color.a, 0.5f);
  const float counterY = driver.Find(counter)->worldPosition().y;
  const float y = driver.Find(text)->worldPosition().y;
  const float counterHeight = driver.Get<qv::RectTransform>(counter)->size.y;
  EXPECT_GT(y, counterY + counterHeight / 4);
  EXPECT_LT(y, counterY + counterHeight);
  EXPECT_NEAR(driver.Find(text)->worldPosition().x, driver.Find(counter)->worldPosition().x, 1);
}

TEST(FloatingTextsTest, AddedCoinsRiseOverTheHomeScreensBalance) {
  DriverOptions options;
  options.storedData = [](qv::PreferenceStore& prefs) { prefs.SetInt("userID", 1); };
  GameDriver driver(options);
  ASSERT_TRUE(driver.booted());
  ASSERT_EQ(driver.Play("settle\ncall MoneyAnimManager.ShowAddMoney(5)\nseconds 1.5"), "");
  ASSERT_TRUE(GameUIManager::Instance()->IsHomeState());
  ExpectRisenOver(driver, "Canvas/CoinGains/Home", "Canvas/Panels/Home/Coins/Money", "+5");
}

TEST(FloatingTextsTest, DoubledCoinsRiseOverTheGameOverBalanceAndTheGamesCoins) {
  DriverOptions options;
  options.startMode = 0;
  options.storedData = [](qv::PreferenceStore& prefs) { qv::test::StoreGameAboutToEnd(prefs); };
  GameDriver driver(options);
  ASSERT_TRUE(driver.booted());
  ASSERT_EQ(driver.Play("settle\nshoot 4\nsettle\nclick Canvas/Panels/Continue/Dialog/NoThanks\nsettle\n"
                        "call MoneyAnimManager.ShowDoubleMoney(7)\nseconds 1.5"),
            "");
  ASSERT_TRUE(GameUIManager::Instance()->m_GameOver->UIState);
  ExpectRisenOver(driver, "Canvas/Panels/GameOver/Coins/Money/Gain", "Canvas/Panels/GameOver/Coins/Money", "+7");
  // The game's coins lie under the card: their text rises with the other,
  // seen whenever the board shows.
  qv::GameObject* game = driver.Find("Canvas/Board/HUD/Coins/CoinsText/Gain");
  ASSERT_NE(game, nullptr);
  EXPECT_TRUE(game->activeSelf());
  EXPECT_EQ(game->GetComponent<qv::Text>()->text, "+7");
  EXPECT_GT(game->worldPosition().y, driver.Find("Canvas/Board/HUD/Coins/CoinsText")->worldPosition().y);
}

TEST(FloatingTextsTest, TheCoinReviveNamesThePriceThePanelAsksFor) {
  for (const int price : {50, 80}) {
    SCOPED_TRACE(price);
    DriverOptions options;
    options.startMode = 0;
    options.storedData = [](qv::PreferenceStore& prefs) { qv::test::StoreGameAboutToEnd(prefs, 100); };
    GameDriver driver(options);
    ASSERT_TRUE(driver.booted());
    // The price as a scene sets it, before the offer opens.
    GameUIManager::Instance()->m_Continue->m_MoneyNeed = price;
    ASSERT_EQ(driver.Play("settle\nshoot 4\nsettle"), "");
    ASSERT_TRUE(Shown(driver, "Canvas/Panels/Continue/Dialog/ReviveMoney"));
    EXPECT_EQ(driver.Get<qv::Text>("Canvas/Panels/Continue/Dialog/ReviveMoney/Label")->text,
              "Revive  " + std::to_string(price));
  }
}

// Where a merge's first "+N" ends, against the block it scores as that block
// then stands: the shot's 16 doubles the column's 16 and the 32 it makes joins
// the 32 above it, one slot up. The text's glyphs stay above that block.
TEST(FloatingTextsTest, AMergesScoreEndsClearAboveTheBlockItScores) {
  DriverOptions options;
  options.startMode = 0;
  options.storedData = [](qv::PreferenceStore& prefs) {
    prefs.SetInt("userID", 1);
    prefs.SetInt("COURSE", 1);
    prefs.SetInt("BRICKCOUNT", 3);
    prefs.SetString("4", "2:32:16");
    prefs.SetString("3", "4:8");
  };
  GameDriver driver(options);
  ASSERT_TRUE(driver.booted());
  ASSERT_EQ(driver.Play("settle\nnext 16\nshoot 4"), "");

  qv::GameObject* hits = driver.Find("Canvas/Board/ScoreHits");
  ASSERT_NE(hits, nullptr);
  qv::Ref<qv::GameObject> score;
  bool seen = false;
  float lastY = 0;
  int fontSize = 0;
  for (int frame = 0; frame < 60 * 6 && !(seen && !score); ++frame) {
    driver.RunFrames(1);
    if (!seen && hits->childCount() > 0) {
      score = hits->children().front().get();
      fontSize = score->GetComponent<qv::Text>()->fontSize;
      seen = true;
    }
    if (score) lastY = score->worldPosition().y;
  }
  ASSERT_TRUE(seen) << "the merge showed its score";
  ASSERT_FALSE(score) << "the score has ended";
  driver.Settle();
  const auto& column = GamePlayManager::Instance()->m_BricksDic.at(4);
  const Brick* scored = nullptr;
  for (const auto& brick : column) {
    if (brick && brick->m_Number == 64) scored = brick.get();
  }
  ASSERT_NE(scored, nullptr) << "the two 32s made a 64";
  const float top = scored->gameObject().worldPosition().y +
                    scored->gameObject().GetComponent<qv::RectTransform>()->size.y / 2;
  // Glyphs reach about 0.4 of the size below the text's middle.
  EXPECT_GT(lastY - 0.4f * static_cast<float>(fontSize), top);
}

}  // namespace
