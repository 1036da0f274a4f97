// The skin store and the coin page on the real scene: the store lists the
// catalogue with pictures and prices, buys and puts skins on through the
// game flow, slides in and out; the coin page's video cells share one count
// of videos for good.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/GamePlayManager.h"
#include "data/GameDataManager.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "skins/ConfigeManager.h"
#include "skins/SkinType.h"
#include "support/GameDriver.h"
#include "ui/GameUIManager.h"
#include "ui/PurchasePanel.h"
#include "ui/ShopCell.h"
#include "ui/StorePanel.h"

namespace {

constexpr const char* kItems = "Canvas/Panels/Store/Window/List/Items/";
constexpr int kDayPrice = 150;

GameDataManager& Data() { return *GameDataManager::Instance(); }
GameUIManager& Ui() { return *GameUIManager::Instance(); }
StorePanel* Store() { return dynamic_cast<StorePanel*>(Ui().m_Store.get()); }
PurchasePanel* Page() { return dynamic_cast<PurchasePanel*>(Ui().m_Purchase.get()); }

std::unique_ptr<GameDriver> Boot(int money, int watches = 10) {
  DriverOptions options;
  options.storedData = [money, watches](qv::PreferenceStore& prefs) {
    prefs.SetInt("MONEY", money);
    prefs.SetInt("WatchAdTimes", watches);
  };
  auto driver = std::make_unique<GameDriver>(options);
  if (driver->booted()) driver->Settle();
  return driver;
}

bool PromptShown() { return Ui().m_systemPrompt && Ui().m_systemPrompt->activeSelf(); }

TEST(SkinStoreTest, TheHomeStoreButtonOpensTheStoreListingEverySkinInCatalogueOrder) {
  auto driver = Boot(500);
  ASSERT_TRUE(driver->booted());
  ASSERT_NE(Store(), nullptr) << "the scene places the store";
  EXPECT_EQ(driver->Play("click Canvas/Panels/Home/Store\nsettle"), "");
  EXPECT_TRUE(Store()->UIState);
  EXPECT_FALSE(PromptShown()) << "no \"Coming soon!\" any more";

  const auto& catalogue = ConfigeManager::Instance()->Config();
  ASSERT_EQ(catalogue.size(), 11u);
  ASSERT_EQ(Store()->m_SkinList.size(), 11u);
  const qv::GameObject* root = Store()->m_SkinRoot.get();
  ASSERT_EQ(root->childCount(), 11u) << "one item a skin, made once";
  for (size_t i = 0; i < catalogue.size(); ++i) {
    const SkinInfo& entry = catalogue[i];
    const std::string name(SkinTypeName(entry.Type()));
    SCOPED_TRACE(name);
    EXPECT_EQ(root->Child(i)->name(), name);
    const Skin* item = Store()->m_SkinList.at(entry.Type()).get();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(&item->gameObject(), root->Child(i));
    EXPECT_EQ(item->Type(), entry.Type());
    EXPECT_EQ(item->m_Image->sprite, entry.StorTexture());
    EXPECT_EQ(item->m_Price->text, std::to_string(entry.Price()));
    const bool owned = entry.Type() == SkinType::Wooden;
    EXPECT_EQ(item->m_Use->activeSelf(), owned);
    EXPECT_EQ(item->m_Unlock->activeSelf(), !owned);
    EXPECT_EQ(item->m_Red->activeSelf(), !owned && entry.Price() <= 500);
  }
  // Items of one column do not overlap, nor do neighbouring columns.
  const qv::Vec2 first = root->Child(0)->localPosition();
  const qv::Vec2 below = root->Child(1)->localPosition();
  const qv::Vec2 next = root->Child(2)->localPosition();
  const qv::Vec2 size = root->Child(0)->GetComponent<qv::RectTransform>()->size;
  EXPECT_GE(first.y - below.y, size.y);
  EXPECT_GE(next.x - first.x, size.x);
  EXPECT_EQ(driver->Get<qv::Text>("Canvas/Panels/Store/Window/Coins/Money")->text, "500");
}

TEST(SkinStoreTest, TheGameOverStoreButtonOpensTheStoreToo) {
  auto driver = Boot(0);
  ASSERT_TRUE(driver->booted());
  Ui().CloseCurrentPanel(nullptr, 0);
  driver->RunSeconds(1);
  Ui().OpenGameOverPanel(nullptr, 0);
  driver->RunSeconds(1);
  EXPECT_EQ(driver->Play("click Canvas/Panels/GameOver/Store\nsettle"), "");
  EXPECT_TRUE(Store()->UIState);
  EXPECT_FALSE(PromptShown());
  EXPECT_EQ(driver->Play("click Canvas/Panels/Store/Window/Close\nsettle"), "");
  EXPECT_FALSE(Store()->UIState);
  EXPECT_FALSE(Store()->gameObject().activeSelf()) << "hidden once it has slid out";
  EXPECT_TRUE(Ui().m_GameOver->UIState) << "the game-over panel is still there";
}

struct BuyCase {
  const char* what;
  int money;
  bool bought;
};

// Each case on a game of its own: a purchase changes what the next would see.
TEST(SkinStoreTest, BuyingPaysThePriceAndPutsTheSkinOnOrSaysTheCoinsAreShort) {
  const BuyCase cases[] = {
      {"at the price", kDayPrice, true},
      {"one coin short", kDayPrice - 1, false},
  };
  for (const BuyCase& row : cases) {
    SCOPED_TRACE(row.what);
    auto driver = Boot(row.money);
    ASSERT_TRUE(driver->booted());
    ASSERT_EQ(ConfigeManager::Instance()->Find(SkinType::DAY)->Price(), kDayPrice);
    EXPECT_EQ(driver->Play("click Canvas/Panels/Home/Store\nsettle"), "");
    EXPECT_EQ(driver->Play(std::string("click ") + kItems + "DAY/Unlock\nsettle"), "");

    EXPECT_EQ(Data().m_Money, row.bought ? 0 : row.money);
    EXPECT_EQ(Data().SkinState(SkinType::DAY), row.bought);
    EXPECT_EQ(Data().UseSkinType(), row.bought ? SkinType::DAY : SkinType::Wooden);
    EXPECT_EQ(PromptShown(), !row.bought);
    if (!row.bought) {
      EXPECT_EQ(Ui().m_PromptText->text, "Not enough coins");
    }
    // Bought: the skin is on and the store has gone; short: it stays open.
    EXPECT_EQ(Store()->UIState, !row.bought);
    const Skin* day = Store()->m_SkinList.at(SkinType::DAY).get();
    EXPECT_EQ(day->m_Use->activeSelf(), row.bought);
    EXPECT_EQ(day->m_Unlock->activeSelf(), !row.bought);
    if (row.bought) {
      EXPECT_EQ(driver->Get<qv::Image>("Canvas/Background")->sprite->path, "UI/DAY/bg");
      EXPECT_EQ(day->m_Image->sprite->path, "UI/DAY/store") << "items keep their own pictures";
      EXPECT_EQ(Store()->m_SkinList.at(SkinType::Wooden)->m_Image->sprite->path, "UI/Wooden/store");
    }
  }
}

TEST(SkinStoreTest, AnOwnedSkinIsPutOnForNothingAndTheStoreCloses) {
  auto driver = Boot(500);
  ASSERT_TRUE(driver->booted());
  Data().m_SkinListState[SkinType::DAY] = true;  // bought on an earlier day
  EXPECT_EQ(driver->Play("click Canvas/Panels/Home/Store\nsettle"), "");
  const Skin* day = Store()->m_SkinList.at(SkinType::DAY).get();
  EXPECT_TRUE(day->m_Use->activeSelf()) << "opening refreshes the items";
  EXPECT_EQ(day->m_UseText->text, "Use");
  EXPECT_EQ(Store()->m_SkinList.at(SkinType::Wooden)->m_UseText->text, "In use");
  EXPECT_FALSE(day->m_Red->activeSelf());

  EXPECT_EQ(driver->Play(std::string("click ") + kItems + "DAY/Use\nsettle"), "");
  EXPECT_EQ(Data().UseSkinType(), SkinType::DAY);
  EXPECT_EQ(Data().m_Money, 500);
  EXPECT_FALSE(Store()->UIState);
  EXPECT_TRUE(Ui().m_Home->UIState);
  EXPECT_EQ(driver->CountLines("Button_2:Shop_1"), 1);

  // The one on already: nothing changes but the store closes again.
  EXPECT_EQ(driver->Play("click Canvas/Panels/Home/Store\nsettle"), "");
  EXPECT_EQ(day->m_UseText->text, "In use") << "the skin on says so";
  EXPECT_EQ(Store()->m_SkinList.at(SkinType::Wooden)->m_UseText->text, "Use");
  EXPECT_EQ(driver->Play(std::string("click ") + kItems + "Wooden/Use\nsettle"), "");
  EXPECT_EQ(Data().UseSkinType(), SkinType::Wooden);
  EXPECT_FALSE(Store()->UIState);
}

TEST(SkinStoreTest, ADoubleTapOnBuyPaysOnceAndTheSecondTapCostsNothing) {
  auto driver = Boot(400);
  ASSERT_TRUE(driver->booted());
  EXPECT_EQ(driver->Play("click Canvas/Panels/Home/Store\nsettle"), "");
  const qv::Vec2 buy = driver->Find(std::string(kItems) + "DAY/Unlock")->worldPosition();
  driver->Tap(buy);
  // The item now shows its use button where the buy button was; the store is
  // sliding out and takes no pointer.
  ASSERT_TRUE(Store()->Tweener && !Store()->UIState) << "the store is on its way out";
  driver->Tap(buy);
  driver->Settle();

  EXPECT_EQ(Data().m_Money, 400 - kDayPrice);
  EXPECT_EQ(driver->CountLines("Shop: 1"), 1) << "one purchase reported";
  EXPECT_EQ(driver->CountLines("Button_2:Shop_1"), 0) << "the second tap did not reach the use button";
  EXPECT_FALSE(PromptShown()) << "no \"Not enough coins\" for the skin just bought";
  EXPECT_EQ(Data().UseSkinType(), SkinType::DAY);
  // Nor did it reach the home panel under the store (its hard-mode button).
  EXPECT_TRUE(Ui().m_Home->UIState);
  EXPECT_EQ(GamePlayManager::Instance()->State(), GamePlayManager::GameState::None);
}

TEST(SkinStoreTest, TheStoreRisesFromBelowAndTheFurtherItIsScrolledTheLongerItsWayOut) {
  auto driver = Boot(0);
  ASSERT_TRUE(driver->booted());
  StorePanel& store = *Store();
  ASSERT_FALSE(store.m_ShowList.empty());
  qv::GameObject& window = *store.m_ShowList.front().m_Object;

  Ui().OpenStorePanel(nullptr, 0);
  EXPECT_EQ(window.localPosition(), StorePanel::kHiddenBelow) << "the entrance starts below the screen";
  driver->Settle();
  EXPECT_EQ(window.localPosition(), (qv::Vec2{0, 0}));

  // Scrolled to the last skins and moved down, as a list scrolled further.
  store.m_Scroll->SetNormalizedPosition(1);
  qv::GameObject& list = *store.m_SkinRoot;
  list.SetLocalPosition({list.localPosition().x, 300});
  Ui().CloseStorePanel(nullptr, 0);
  EXPECT_EQ(store.m_ShowList.front().m_EndValue, (qv::Vec2{0, -868}));
  driver->Settle();
  EXPECT_EQ(window.localPosition(), (qv::Vec2{0, -868}));

  Ui().OpenStorePanel(nullptr, 0);
  EXPECT_EQ(list.localPosition().y, 0) << "the list starts at its top again";
  EXPECT_FLOAT_EQ(store.m_Scroll->normalizedPosition(), 0) << "and at its first skin";
  EXPECT_EQ(store.m_ShowList.front().m_EndValue, StorePanel::kHiddenBelow);
}

TEST(SkinStoreTest, TheCoinPageVideoPaysItsCoinsOnceAndStoresThemAtOnce) {
  auto driver = Boot(120);
  ASSERT_TRUE(driver->booted());
  EXPECT_EQ(driver->Play("click Canvas/Panels/Home/Store\nsettle\nclick Canvas/Panels/Store/Window/FreeCoins\nsettle"),
            "");
  ASSERT_NE(Page(), nullptr);
  EXPECT_TRUE(Page()->UIState);
  ASSERT_EQ(Page()->Cells().size(), 1u);
  const ShopCell& cell = *Page()->Cells().front();
  EXPECT_EQ(cell.Coins(), 25);
  EXPECT_EQ(cell.m_GetCoin->text, "\u00d725");
  EXPECT_EQ(cell.m_PriceWatch->text, "\u00d710");
  EXPECT_TRUE(cell.m_WatchBtn->interactable);
  EXPECT_EQ(Page()->MoneyText->text, "120");

  // The headless network plays every video out at once: it is watched to the end.
  EXPECT_EQ(driver->Play("click Canvas/Panels/Purchase/Dialog/Content/Cell0/Watch\nsettle"), "");
  EXPECT_EQ(Data().m_Money, 145);
  EXPECT_EQ(Data().m_WatchAdGetMoneyTimes, 9);
  EXPECT_EQ(driver->prefs().GetInt("MONEY"), 145) << "the coins are stored before anything else happens";
  EXPECT_EQ(driver->prefs().GetInt("WatchAdTimes"), 9);
  EXPECT_EQ(cell.m_PriceWatch->text, "\u00d79");

  EXPECT_EQ(driver->Play("click Canvas/Panels/Purchase/Dialog/Close\nsettle"), "");
  EXPECT_FALSE(Page()->UIState);
  EXPECT_TRUE(Store()->UIState) << "back in the store";
}

TEST(SkinStoreTest, ADoubleTapOnTheVideoButtonPlaysOneVideoAndALaterTapAnother) {
  auto driver = Boot(0);
  ASSERT_TRUE(driver->booted());
  constexpr const char* kWatch = "Canvas/Panels/Purchase/Dialog/Content/Cell0/Watch";
  EXPECT_EQ(driver->Play("click Canvas/Panels/Home/Store\nsettle\nclick Canvas/Panels/Store/Window/FreeCoins\nsettle"), "");
  qv::GameObject* watch = driver->Find(kWatch);
  ASSERT_NE(watch, nullptr);
  const qv::Vec2 at = watch->worldPosition();
  // Pressed and released in two frames in a row: the video's overlay takes the second.
  driver->Press(at);
  driver->Release();
  driver->RunFrames(1);
  driver->Press(at);
  driver->Release();
  driver->RunFrames(1);
  driver->Settle();
  EXPECT_EQ(Data().m_Money, 25);
  EXPECT_EQ(Data().m_WatchAdGetMoneyTimes, 9);
  // Once the video is over, the next tap is a video of its own.
  EXPECT_EQ(driver->Play(std::string("click ") + kWatch + "\nsettle"), "");
  EXPECT_EQ(Data().m_Money, 50);
  EXPECT_EQ(Data().m_WatchAdGetMoneyTimes, 8);
}

TEST(SkinStoreTest, TheVideoLimitHoldsAcrossEveryCellAtThePressAndAtTheReward) {
  auto driver = Boot(0, 1);
  ASSERT_TRUE(driver->booted());
  PurchasePanel& page = *Page();
  ShopCell* first = page.Cells().front().get();
  ShopCell* second = page.MakeCell(50);
  ASSERT_TRUE(first && second);
  Ui().OpenPurchasePanel(nullptr, 0);
  driver->Settle();

  // The last video, watched to the end in the first cell, pays once.
  first->OnVideoEnd(true, first->Coins());
  EXPECT_EQ(Data().m_Money, 25);
  EXPECT_EQ(Data().m_WatchAdGetMoneyTimes, 0);
  EXPECT_EQ(driver->prefs().GetInt("WatchAdTimes"), 0) << "stored at once";
  for (const ShopCell* cell : {first, second}) {
    EXPECT_FALSE(cell->m_WatchBtn->interactable) << "every cell refreshes";
    EXPECT_EQ(cell->m_PriceWatch->text, "\u00d70");
  }

  // A video the second cell had started before the count was spent pays nothing.
  second->OnVideoEnd(true, second->Coins());
  EXPECT_EQ(Data().m_Money, 25);
  EXPECT_EQ(Data().m_WatchAdGetMoneyTimes, 0);

  // And a press with nothing left asks for no video at all.
  driver->engine().log.ClearCaptured();
  second->m_WatchBtn->interactable = true;  // drawn before the count ran out
  second->OnClickWatch();
  first->WatchAd(first->Coins(), 1);  // the count it saw at its press
  EXPECT_EQ(driver->CountLines("读取广告失败"), 0);
  EXPECT_FALSE(second->m_WatchBtn->interactable);
  EXPECT_EQ(Data().m_Money, 25);
}

TEST(SkinStoreTest, ACellWithNoVideosLeftIsDisabledForGood) {
  auto driver = Boot(0, 0);
  ASSERT_TRUE(driver->booted());
  const ShopCell& cell = *Page()->Cells().front();
  EXPECT_FALSE(cell.m_WatchBtn->interactable);
  EXPECT_EQ(cell.m_PriceWatch->text, "\u00d70");
  Ui().OpenPurchasePanel(nullptr, 0);
  driver->RunSeconds(2);
  EXPECT_FALSE(cell.m_WatchBtn->interactable);
}

}  // namespace
