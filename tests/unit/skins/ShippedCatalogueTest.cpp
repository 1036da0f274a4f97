// The skin catalogue as the scene file ships it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/GameDataManager.h"
#include "platform/math/Color.h"
#include "skins/ConfigeManager.h"
#include "support/SceneFileFixture.h"

namespace qv::test {
namespace {

class ShippedCatalogueTest : public SceneFileFixture {
 protected:
  // Nothing is written here: the scene comes from the build's resources, and it needs the whole
  // game's types because it holds game components such as the skin manager.
  ShippedCatalogueTest() : SceneFileFixture(ResourceRoot::Build, SceneTypes::WholeGame) {}
};

TEST_F(ShippedCatalogueTest, MainSceneCarriesElevenSkinsInStoreOrderWithWoodenFirstAndFree) {
  ASSERT_TRUE(LoadScene("Scenes/Main"));
  ConfigeManager* skins = scene_->FindComponent<ConfigeManager>();
  ASSERT_NE(skins, nullptr);
  ASSERT_NE(scene_->FindComponent<GameDataManager>(), nullptr);
  EXPECT_EQ(&skins->gameObject(), scene_->FindByPath("Managers"));

  const auto& catalogue = skins->Config();
  ASSERT_EQ(catalogue.size(), 11u);
  EXPECT_EQ(catalogue.front().Type(), SkinType::Wooden);
  EXPECT_EQ(catalogue.front().Price(), 0);
  std::set<SkinType> seen;
  int previousPrice = 0;
  for (const SkinInfo& skin : catalogue) {
    SCOPED_TRACE(std::string(SkinTypeName(skin.Type())));
    EXPECT_NE(skin.Type(), SkinType::unkown);
    // insert reports false in second when the type is already in the set, which is how a repeated
    // skin shows.
    EXPECT_TRUE(seen.insert(skin.Type()).second) << "listed twice";
    EXPECT_EQ(skin.DefType(), SkinType::Wooden);
    EXPECT_TRUE(Color::ParseHtml(skin.Hexcolor()).has_value()) << skin.Hexcolor();
    if (skin.Type() == SkinType::Wooden) continue;
    // Every other skin is bought, and the store climbs in price.
    EXPECT_GT(skin.Price(), 0);
    // Equal neighbours pass: 300 after 300 is fine, 200 after 300 is not. Wooden is skipped above,
    // so the first bought skin is compared with 0.
    EXPECT_GE(skin.Price(), previousPrice);
    previousPrice = skin.Price();
  }

  skins->Init();
  GameDataManager::Instance()->Init();
  for (const SkinInfo& skin : catalogue) {
    // Both sides are booleans, so this expects Wooden to be owned and each of the other ten not to
    // be.
    EXPECT_EQ(GameDataManager::Instance()->SkinState(skin.Type()), skin.Type() == SkinType::Wooden);
  }
  EXPECT_EQ(GameDataManager::Instance()->UseSkinType(), SkinType::Wooden);
}

}  // namespace
}  // namespace qv::test
