// The skin catalogue as the scene file ships it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/DemoScene.h"
#include "core/CoreTypes.h"
#include "data/DataTypes.h"
#include "data/GameDataManager.h"
#include "platform/math/Color.h"
#include "platform/scene/Handlers.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/UiTypes.h"
#include "skins/ConfigeManager.h"
#include "skins/SkinTypes.h"
#include "support/EngineFixture.h"

namespace qv::test {
namespace {

class ShippedCatalogueTest : public EngineFixture {
 protected:
  ShippedCatalogueTest() : handlers_(engine_.log) {
    RegisterUiTypes(types_);
    RegisterCoreTypes(types_);
    RegisterDemo(types_, handlers_);
    RegisterSkinTypes(types_);
    RegisterDataTypes(types_);
  }

  TypeRegistry types_;
  Handlers handlers_;
};

TEST_F(ShippedCatalogueTest, MainSceneCarriesElevenSkinsInStoreOrderWithWoodenFirstAndFree) {
  SceneLoader loader(*scene_, engine_.resources(), types_, handlers_, engine_.log);
  ASSERT_TRUE(loader.LoadScene("Scenes/Main"));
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
    EXPECT_TRUE(seen.insert(skin.Type()).second) << "listed twice";
    EXPECT_EQ(skin.DefType(), SkinType::Wooden);
    EXPECT_TRUE(Color::ParseHtml(skin.Hexcolor()).has_value()) << skin.Hexcolor();
    if (skin.Type() == SkinType::Wooden) continue;
    // Every other skin is bought, and the store climbs in price.
    EXPECT_GT(skin.Price(), 0);
    EXPECT_GE(skin.Price(), previousPrice);
    previousPrice = skin.Price();
  }

  skins->Init();
  GameDataManager::Instance()->Init();
  for (const SkinInfo& skin : catalogue) {
    EXPECT_EQ(GameDataManager::Instance()->SkinState(skin.Type()), skin.Type() == SkinType::Wooden);
  }
  EXPECT_EQ(GameDataManager::Instance()->UseSkinType(), SkinType::Wooden);
}

}  // namespace
}  // namespace qv::test
