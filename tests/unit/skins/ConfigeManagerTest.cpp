// The skin catalogue and the pictures of a skin.
#include <string>
#include <vector>

#include "support/ResourcesFixture.h"
#include "unit/data/PlayerDataFixture.h"

namespace qv::test {
namespace {

class ConfigeManagerTest : public PlayerDataFixture {};

// Pictures of the build's own skins copied into a folder of the test's, so a
// skin can lack what its fallback has: NEON here has its own 2 and bg, and
// falls back to Wooden for 4096 and the tray.
class SkinFallbackTest : protected OwnResourceFolder, public PlayerDataFixture {
 protected:
  SkinFallbackTest() : OwnResourceFolder(ResourceRoot::Temporary), PlayerDataFixture(resourceFolder()) {
    const std::filesystem::path built = Resources::BesideExecutable();
    for (const char* picture : {"UI/Wooden/2", "UI/Wooden/4096", "UI/Wooden/bg", "UI/Wooden/board_tray"}) {
      Copy(built / (std::string(picture) + ".png"), std::string(picture) + ".png");
    }
    // Another skin's pictures under NEON's names, told apart by their paths.
    Copy(built / "UI/Wooden/4.png", "UI/NEON/2.png");
    Copy(built / "UI/Wooden/panel.png", "UI/NEON/bg.png");
    TakeErrors();
  }

  void Copy(const std::filesystem::path& from, const std::string& to) {
    const std::filesystem::path file = resourceFolder() / to;
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::copy_file(from, file);
  }
};

TEST_F(SkinFallbackTest, BlockPicturesComeFromTheSkinElseItsFallbackAndAreCachedInTheSkin) {
  const SpritePtr own = skins_->GetValueIcon(SkinType::NEON, 2);
  const SpritePtr borrowed = skins_->GetValueIcon(SkinType::NEON, 4096);
  ASSERT_NE(own, nullptr);
  ASSERT_NE(borrowed, nullptr);
  EXPECT_EQ(own->path, "UI/NEON/2");
  EXPECT_EQ(borrowed->path, "UI/Wooden/4096");
  SkinInfo& neon = *skins_->Find(SkinType::NEON);
  EXPECT_EQ(neon.GetValueIcon(2), own);
  EXPECT_EQ(neon.GetValueIcon(4096), borrowed) << "the fallback's picture is cached in the skin that asked";
  EXPECT_TRUE(skins_->Find(SkinType::Wooden)->m_ValueImageDic.empty());
  EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(SkinFallbackTest, InterfacePicturesComeFromTheSkinElseItsFallback) {
  const SpritePtr own = skins_->GetSpriteByName(SkinType::NEON, "bg");
  const SpritePtr borrowed = skins_->GetSpriteByName(SkinType::NEON, "board_tray");
  ASSERT_NE(own, nullptr);
  ASSERT_NE(borrowed, nullptr);
  EXPECT_EQ(own->path, "UI/NEON/bg");
  EXPECT_EQ(borrowed->path, "UI/Wooden/board_tray");
  EXPECT_EQ(skins_->Find(SkinType::NEON)->m_SpriteList.at("board_tray"), borrowed);
  EXPECT_TRUE(skins_->Find(SkinType::Wooden)->m_SpriteList.empty());
  EXPECT_EQ(skins_->GetSpriteByName(SkinType::NEON, "pause"), nullptr) << "neither skin has it";
  EXPECT_FALSE(skins_->Find(SkinType::NEON)->m_SpriteList.contains("pause"));
  EXPECT_TRUE(TakeErrors().empty()) << "a missing interface picture is no error";
}

TEST_F(SkinFallbackTest, CachedPicturesAreServedWithoutLoadingAndSurviveASkinChange) {
  // A cached entry is what the look-up answers, even where the folder has
  // another picture under that name.
  SkinInfo& neon = *skins_->Find(SkinType::NEON);
  const SpritePtr stand_in = engine_.resources().LoadSprite("UI/Wooden/4096");
  neon.AddIcon(2, stand_in);
  neon.m_SpriteList["bg"] = stand_in;
  EXPECT_EQ(skins_->GetValueIcon(SkinType::NEON, 2), stand_in);
  EXPECT_EQ(skins_->GetSpriteByName(SkinType::NEON, "bg"), stand_in);

  // Each skin keeps its own: Wooden's 2 is its own picture, and NEON's cache
  // is still there when NEON comes back.
  const SpritePtr wooden = skins_->GetValueIcon(SkinType::Wooden, 2);
  ASSERT_NE(wooden, nullptr);
  EXPECT_EQ(wooden->path, "UI/Wooden/2");
  EXPECT_EQ(skins_->GetValueIcon(SkinType::NEON, 2), stand_in);
}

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

TEST_F(ConfigeManagerTest, MissingBlockPictureIsReportedAndNotCached) {
  TakeErrors();
  EXPECT_EQ(skins_->GetValueIcon(SkinType::Wooden, 0), nullptr);
  EXPECT_EQ(TakeErrors(),
            std::vector<std::string>{"ConfigeManager.GetValueIcon error DefType have not icon of num being0"});
  EXPECT_TRUE(skins_->Find(SkinType::Wooden)->m_ValueImageDic.empty());
}

TEST_F(ConfigeManagerTest, ASkinOutsideTheCatalogueHasNoPictures) {
  TakeErrors();
  EXPECT_EQ(skins_->GetValueIcon(SkinType::IceWorld, 2), nullptr);
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"ConfigeManager.GetValueIcon error unkown type: IceWorld"});
  EXPECT_EQ(skins_->GetSpriteByName(SkinType::IceWorld, "bg"), nullptr);
}

TEST_F(ConfigeManagerTest, InterfacePicturesComeFromTheSkinOrItsFallback) {
  const SpritePtr background = skins_->GetSpriteByName(SkinType::Wooden, "bg");
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->path, "UI/Wooden/bg");
  EXPECT_EQ(skins_->Find(SkinType::Wooden)->m_SpriteList.at("bg"), background);
  EXPECT_EQ(skins_->GetSpriteByName(SkinType::Wooden, "no-such-picture"), nullptr);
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
