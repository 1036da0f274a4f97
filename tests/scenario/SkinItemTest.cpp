// The skin store's item on the real scene: a Prefabs/SkinItem placed on the
// canvas, initialised from the scene's catalogue as the store does, shows
// the use button or the buy button with the price and the badge, colours its
// use label, and its buttons put the skin on or buy it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GameDataManager.h"
#include "flow/GameManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "skins/ConfigeManager.h"
#include "skins/SkinType.h"
#include "support/GameDriver.h"
#include "ui/GameUIManager.h"
#include "ui/Skin.h"

namespace {

// Looked up on each call, so no reference outlives the game it came from when SkinItemBuyTest
// builds a new driver for each case.
GameDataManager& Data() { return *GameDataManager::Instance(); }

// A new item on top of the canvas, initialised for the catalogue's entry of
// that skin with the player's ownership, as the store does.
Skin* PlaceItem(GameDriver& driver, SkinType type, const char* name) {
  qv::GameObject* object = driver.scene().Instantiate("Prefabs/SkinItem", driver.Find("Canvas"));
  if (!object) return nullptr;
  // The name becomes part of the click path, as in Canvas/DayItem/Use, so items alive together
  // need different names.
  object->SetName(name);
  Skin* item = object->GetComponent<Skin>();
  const SkinInfo* entry = ConfigeManager::Instance()->Find(type);
  if (!item || !entry) return nullptr;
  // Ownership is read at this moment: a test that wants an owned skin has to set its state before
  // placing the item.
  item->Init(entry->StorTexture(), entry->StoreUseIcon(), type, entry->Price(), entry->Hexcolor(),
             Data().SkinState(type));
  return item;
}

class SkinItemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(driver_.booted());
    driver_.Settle();
  }

  // The leading :: is needed because this member hides the free function of the same name.
  Skin* PlaceItem(SkinType type, const char* name) { return ::PlaceItem(driver_, type, name); }

  GameDriver driver_;
};

// A null reference counts as hidden instead of being dereferenced.
bool Shown(const qv::Ref<qv::GameObject>& object) { return object && object->activeSelf(); }

struct StateCase {
  const char* what;
  bool unlock;
  int money;
  bool red;  // the badge, when the buy group shows
};

// The badge needs both a skin not yet owned and enough coins: at a price of 150 it shows with 150
// coins and not with 149, and an owned skin goes without it even at 10000.
const StateCase kStateCases[] = {
    {"owned, coins to spare", true, 10000, false},
    {"not owned, just affordable", false, 150, true},
    {"not owned, one coin short", false, 149, false},
    {"not owned, no coins", false, 0, false},
};

TEST_F(SkinItemTest, InitShowsTheUseButtonOrTheBuyGroupWithItsPriceAndBadge) {
  const SkinInfo& day = *ConfigeManager::Instance()->Find(SkinType::DAY);
  ASSERT_EQ(day.Price(), 150) << "the cases below are set around the DAY skin's price";
  for (const StateCase& row : kStateCases) {
    SCOPED_TRACE(row.what);
    // Init is passed no coin count, so the coins have to be in place before the item is made for
    // the badge to come out right.
    Data().m_Money = row.money;
    Skin* item = PlaceItem(SkinType::DAY, "Item");
    ASSERT_NE(item, nullptr);
    // PlaceItem has already initialised the item from the stored ownership. This second Init puts
    // the row's own value in its place and leaves the player's data alone.
    item->Init(day.StorTexture(), day.StoreUseIcon(), SkinType::DAY, day.Price(), day.Hexcolor(), row.unlock);

    EXPECT_EQ(Shown(item->m_Use), row.unlock);
    EXPECT_EQ(Shown(item->m_Unlock), !row.unlock);
    EXPECT_EQ(Shown(item->m_Red), row.red);
    EXPECT_EQ(item->Type(), SkinType::DAY);
    EXPECT_EQ(item->m_SkinPrice, 150);
    EXPECT_EQ(item->m_Price->text, "150");
    EXPECT_EQ(item->m_Image->sprite, day.StorTexture());
    EXPECT_EQ(item->m_UseBtn->sprite, day.StoreUseIcon());
    EXPECT_EQ(item->m_Unlock->GetComponent<qv::Image>()->sprite, day.StoreUseIcon());

    // Bought later: the same item switches over without a new Init.
    item->SkinState(true);
    EXPECT_TRUE(Shown(item->m_Use));
    EXPECT_FALSE(Shown(item->m_Unlock));
    EXPECT_FALSE(Shown(item->m_Red));
    // The next row places another item under the same name, so this one is destroyed and a frame
    // is run before the loop goes round.
    driver_.scene().Destroy(item->gameObject());
    driver_.RunFrames(1);
  }
}

struct ColourCase {
  const char* hexcolor;
  qv::Color expected;
  bool error;
};

TEST_F(SkinItemTest, TheUseLabelTakesTheSkinsColourAndWhiteWhenItDoesNotParse) {
  // The first colour reads as hex pairs: 37 is 55, 48 is 72 and 6C is 108, each over 255, with
  // full alpha. The second is one digit short, so it does not parse.
  const ColourCase cases[] = {
      {"#37486C", {55.0f / 255, 72.0f / 255, 108.0f / 255, 1}, false},
      {"#37486", qv::Color::White(), true},
  };
  // One item serves both rows, so the label still has the first row's colour when the bad string
  // arrives: white shows that a failed parse sets the colour and does not just leave the old one.
  Skin* item = PlaceItem(SkinType::Wooden, "Item");
  ASSERT_NE(item, nullptr);
  for (const ColourCase& row : cases) {
    SCOPED_TRACE(row.hexcolor);
    // Drops whatever was logged earlier, so the lines compared below come from this Init alone.
    driver_.engine().log.ClearCaptured();
    item->Init(nullptr, nullptr, SkinType::NIGHT, 300, row.hexcolor, false);
    EXPECT_EQ(item->m_UseText->color, row.expected);
    EXPECT_EQ(driver_.ErrorLines(),
              row.error ? std::vector<std::string>{" error color translate faild"} : std::vector<std::string>{});
  }
}

TEST_F(SkinItemTest, TheUseButtonPutsTheSkinOnAndEveryItemKeepsItsOwnPictures) {
  // Has to come before the items are placed: an item initialised as not owned shows the buy
  // button, and the click on Use below would have nothing to land on.
  Data().m_SkinListState[SkinType::DAY] = true;
  Skin* wooden = PlaceItem(SkinType::Wooden, "WoodenItem");
  Skin* day = PlaceItem(SkinType::DAY, "DayItem");
  ASSERT_TRUE(wooden && day);
  const qv::Image* background = driver_.Get<qv::Image>("Canvas/Background");
  ASSERT_NE(background, nullptr);
  // The starting skin is checked first, so that the DAY path after the click is known to be a
  // change.
  ASSERT_EQ(background->sprite->path, "UI/Wooden/bg");

  EXPECT_EQ(driver_.Play("click Canvas/DayItem/Use"), "");
  EXPECT_EQ(Data().UseSkinType(), SkinType::DAY);
  EXPECT_EQ(background->sprite->path, "UI/DAY/bg") << "the scene's pictures take the skin";
  EXPECT_EQ(driver_.CountLines("Button_2:Shop_1"), 1);
  // The wooden item matters most here: with DAY put on, its pictures must still come from
  // UI/Wooden/.
  for (const Skin* item : {wooden, day}) {
    const std::string own = std::string("UI/") + std::string(SkinTypeName(item->Type())) + "/";
    SCOPED_TRACE(own);
    EXPECT_EQ(item->m_Image->sprite->path, own + "store");
    EXPECT_EQ(item->m_UseBtn->sprite->path, own + "button");
    EXPECT_EQ(item->m_Unlock->GetComponent<qv::Image>()->sprite->path, own + "button");
  }
}

struct BuyCase {
  const char* what;
  int money;
  bool bought;
};

// Each case on a game of its own: a purchase changes what the next would see.
TEST(SkinItemBuyTest, TheBuyButtonPaysAndPutsTheSkinOnOrSaysTheCoinsAreShort) {
  // The two cases sit on either side of the price of 150: 150 coins buy the skin and leave 0,
  // while 149 buy nothing and stay 149.
  const BuyCase cases[] = {
      {"just enough", 150, true},
      {"one coin short", 149, false},
  };
  for (const BuyCase& row : cases) {
    SCOPED_TRACE(row.what);
    GameDriver driver;
    ASSERT_TRUE(driver.booted());
    driver.Settle();
    Data().m_Money = row.money;
    ASSERT_NE(PlaceItem(driver, SkinType::DAY, "Item"), nullptr);

    EXPECT_EQ(driver.Play("click Canvas/Item/Unlock"), "");
    EXPECT_EQ(Data().SkinState(SkinType::DAY), row.bought);
    // Buying also puts the skin on, with no separate press of Use; a refused purchase leaves the
    // starting Wooden skin in place.
    EXPECT_EQ(Data().UseSkinType(), row.bought ? SkinType::DAY : SkinType::Wooden);
    EXPECT_EQ(Data().m_Money, row.bought ? 0 : row.money);
    EXPECT_EQ(driver.CountLines("Shop: 1"), row.bought ? 1 : 0);
    const GameUIManager& ui = *GameUIManager::Instance();
    EXPECT_EQ(ui.m_systemPrompt->activeSelf(), !row.bought);
    if (!row.bought) {
      EXPECT_EQ(ui.m_PromptText->text, "Not enough coins");
    }
  }
}

TEST_F(SkinItemTest, TheCatalogueGivesEverySkinItsOwnStorePictureUseIconAndColour) {
  const auto& catalogue = ConfigeManager::Instance()->Config();
  // The count is pinned, so adding a skin to the catalogue or removing one means changing it here
  // too.
  ASSERT_EQ(catalogue.size(), 11u);
  for (const SkinInfo& entry : catalogue) {
    const std::string own = std::string("UI/") + std::string(SkinTypeName(entry.Type())) + "/";
    SCOPED_TRACE(own);
    // Fatal, unlike the checks after it, because the next two lines dereference both pictures.
    ASSERT_TRUE(entry.StorTexture() && entry.StoreUseIcon());
    EXPECT_EQ(entry.StorTexture()->path, own + "store");
    EXPECT_EQ(entry.StoreUseIcon()->path, own + "button");
    EXPECT_TRUE(qv::Color::ParseHtml(entry.Hexcolor())) << entry.Hexcolor();
  }
  EXPECT_EQ(driver_.ErrorLines(), std::vector<std::string>{}) << "every catalogue picture was found";
}

}  // namespace
