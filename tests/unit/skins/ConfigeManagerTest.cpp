// The skin catalogue and the pictures of the current skin.
#include <string>
#include <vector>

#include "unit/data/PlayerDataFixture.h"

namespace qv::test {
namespace {

class ConfigeManagerTest : public PlayerDataFixture {};

TEST_F(ConfigeManagerTest, FirstEntryOfATypeWinsAndDuplicatesAreReported) {
  skins_->m_ConfigList = {Skin(SkinType::Wooden, 0), Skin(SkinType::NEON, 300), Skin(SkinType::NEON, 5)};
  TakeErrors();
  skins_->Init();
  ASSERT_NE(skins_->Find(SkinType::NEON), nullptr);
  EXPECT_EQ(skins_->Find(SkinType::NEON)->Price(), 300);
  EXPECT_EQ(skins_->Find(SkinType::City), nullptr);
  EXPECT_EQ(TakeErrors().size(), 1u);

  // Ownership has one entry per type and the owned-skin list names it once.
  data_->Init();
  data_->m_Money = 300;
  EXPECT_FALSE(data_->UnlockSkin(SkinType::NEON, 5));
  EXPECT_TRUE(data_->UnlockSkin(SkinType::NEON, 300));
  data_->SaveDataForGameOver(0, 2, true);
  EXPECT_EQ(store_.Committed<std::string>("UNLOCKSKIN"), ":11:3");
}

TEST_F(ConfigeManagerTest, CatalogueWithoutWoodenIsReported) {
  skins_->m_ConfigList = {Skin(SkinType::DAY, 0)};
  TakeErrors();
  skins_->Init();
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"ConfigeManager.Init the catalogue has no Wooden skin"});
}

TEST_F(ConfigeManagerTest, BlockPictureFallsBackToTheFallbackSkinAndIsCachedInTheSkin) {
  data_->Init();
  data_->m_SkinListState[SkinType::NEON] = true;
  ASSERT_TRUE(data_->UseSkin(SkinType::NEON));  // NEON has no pictures of its own yet
  TakeErrors();
  const SpritePtr icon = skins_->GetValueIcon(2048);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->path, "UI/Wooden/2048");
  EXPECT_EQ(skins_->Find(SkinType::NEON)->GetValueIcon(2048), icon);
  EXPECT_EQ(skins_->Find(SkinType::Wooden)->GetValueIcon(2048), nullptr);
  EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(ConfigeManagerTest, MissingBlockPictureIsReportedAndNotCached) {
  data_->Init();
  TakeErrors();
  EXPECT_EQ(skins_->GetValueIcon(0), nullptr);
  EXPECT_EQ(TakeErrors(),
            std::vector<std::string>{"ConfigeManager.GetValueIcon error DefType have not icon of num being0"});
  EXPECT_TRUE(skins_->Find(SkinType::Wooden)->m_ValueImageDic.empty());
}

TEST_F(ConfigeManagerTest, CurrentSkinOutsideTheCatalogueHasNoPictures) {
  data_->Init();
  data_->m_UseSkinType = SkinType::IceWorld;
  TakeErrors();
  EXPECT_EQ(skins_->GetValueIcon(2), nullptr);
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"ConfigeManager.GetValueIcon error unkown type: IceWorld"});
  EXPECT_EQ(skins_->GetSpriteByName("bg"), nullptr);
}

TEST_F(ConfigeManagerTest, InterfacePicturesComeFromTheSkinOrItsFallback) {
  data_->Init();
  const SpritePtr background = skins_->GetSpriteByName("bg");
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->path, "UI/Wooden/bg");
  EXPECT_EQ(skins_->Find(SkinType::Wooden)->m_SpriteList.at("bg"), background);
  EXPECT_EQ(skins_->GetSpriteByName("no-such-picture"), nullptr);
  EXPECT_FALSE(skins_->Find(SkinType::Wooden)->m_SpriteList.contains("no-such-picture"));
}

TEST_F(ConfigeManagerTest, MissionIconsFollowTheirPathScheme) {
  const SpritePtr icon = skins_->GetMissionTypeSprite(1);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->path, "ui/MissionType/type1");
  EXPECT_EQ(skins_->GetMissionTypeSprite(9), nullptr);
}

}  // namespace
}  // namespace qv::test
