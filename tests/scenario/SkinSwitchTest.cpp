// The real game's scene takes a new skin at once: every picture under the
// canvas, on shown and hidden panels alike, is swapped by its name, and a
// picture the skin lacks is its fallback skin's.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/DeveloperSkin.h"
#include "data/GameDataManager.h"
#include "flow/GameManager.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Image.h"
#include "support/GameDriver.h"
#include "ui/Skin.h"

namespace {

struct ShownPicture {
  std::string path;
  bool shown = false;  // the image and all its parents active
};

// The store's items show their own skin's pictures whatever skin is on.
bool ShowsAStoreItemsOwnSkin(qv::Image& image) {
  const Skin* item = image.gameObject().GetComponentInParent<Skin>();
  return item && item->ShowsOwnSkin(image);
}

// Every image under the canvas with a picture from a skin folder, by object,
// but those of the store's items that show their own skin.
std::map<const qv::Image*, ShownPicture> SkinPictures(GameDriver& driver) {
  std::vector<qv::Image*> images;
  driver.Find("Canvas")->GetComponentsInChildren(images, true);
  std::map<const qv::Image*, ShownPicture> pictures;
  for (qv::Image* image : images) {
    if (ShowsAStoreItemsOwnSkin(*image)) continue;
    if (image->sprite && image->sprite->path.starts_with("UI/")) {
      pictures[image] = {image->sprite->path, image->gameObject().activeInHierarchy()};
    }
  }
  return pictures;
}

bool Shipped(const std::string& path) {
  return std::filesystem::exists(qv::Resources::BesideExecutable() / (path + ".png"));
}

class SkinSwitchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(driver_.booted());
    driver_.RunSeconds(3);
    before_ = SkinPictures(driver_);
    ASSERT_FALSE(before_.empty());
  }

  GameDriver driver_;
  std::map<const qv::Image*, ShownPicture> before_;
};

TEST_F(SkinSwitchTest, EveryPictureUnderTheCanvasTakesTheSkinHiddenPanelsToo) {
  GameDataManager::Instance()->m_SkinListState[SkinType::NIGHT] = true;
  GameManager::Instance()->UseSkin(SkinType::NIGHT, false);
  EXPECT_EQ(GameDataManager::Instance()->UseSkinType(), SkinType::NIGHT);

  int hiddenSwapped = 0;
  for (const auto& [image, was] : before_) {
    ASSERT_TRUE(was.path.starts_with("UI/Wooden/")) << was.path;
    const std::string name = was.path.substr(std::string("UI/Wooden/").size());
    const std::string own = "UI/NIGHT/" + name;
    const std::string expected = Shipped(own) ? own : was.path;
    EXPECT_EQ(image->sprite->path, expected) << image->gameObject().name();
    if (!was.shown && expected == own) ++hiddenSwapped;
  }
  EXPECT_GT(hiddenSwapped, 0) << "no picture of a hidden panel took the skin";

  // Back to Wooden: every picture is its first one again.
  GameManager::Instance()->UseSkin(SkinType::Wooden, false);
  for (const auto& [image, was] : before_) EXPECT_EQ(image->sprite->path, was.path) << image->gameObject().name();
}

TEST_F(SkinSwitchTest, ASkinNotOwnedChangesNoPicture) {
  GameManager::Instance()->UseSkin(SkinType::NEON, false);
  EXPECT_EQ(GameDataManager::Instance()->UseSkinType(), SkinType::Wooden);
  for (const auto& [image, was] : before_) EXPECT_EQ(image->sprite->path, was.path) << image->gameObject().name();
}

TEST_F(SkinSwitchTest, TheDeveloperLookOwnsAndAppliesASkinWithoutPaying) {
  const int coins = GameDataManager::Instance()->m_Money;
  EXPECT_TRUE(ApplyDeveloperSkin(SkinType::NEON));
  EXPECT_EQ(GameDataManager::Instance()->UseSkinType(), SkinType::NEON);
  EXPECT_EQ(GameDataManager::Instance()->m_Money, coins);
  EXPECT_EQ(driver_.Get<qv::Image>("Canvas/Background")->sprite->path,
            Shipped("UI/NEON/bg") ? "UI/NEON/bg" : "UI/Wooden/bg");
}

}  // namespace
