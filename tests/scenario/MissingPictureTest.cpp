// The real game over a copy of its resources that lacks one picture the
// scene names: it still starts, says which picture is missing on one error
// line, and draws the placeholder in the picture's place.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "flow/GameManager.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Image.h"
#include "render/RenderFixture.h"
#include "support/GameDriver.h"
#include "support/TestFiles.h"
#include "ui/GameShow.h"
#include "ui/GameUIManager.h"

namespace {

using ::testing::ElementsAre;

// The build's resources, copied into a temporary folder without one picture.
class ResourcesWithout {
 public:
  explicit ResourcesWithout(const std::string& picture) {
    std::filesystem::copy(qv::Resources::BesideExecutable(), root(), std::filesystem::copy_options::recursive);
    removed_ = std::filesystem::remove(root() / (picture + ".png"));
  }
  const std::filesystem::path& root() const { return folder_.path(); }
  // False when the build has no such picture: the test would prove nothing.
  bool removed() const { return removed_; }

 private:
  qv::test::TempFolder folder_;
  bool removed_ = false;
};

// Boots over the resources given and runs until loading has finished and
// the home screen is open.
void RunToHome(GameDriver& driver) {
  ASSERT_TRUE(driver.booted()) << ::testing::PrintToString(driver.ErrorLines());
  for (int frame = 0; frame < 60 * 20 && !GameManager::Instance()->Resume(); ++frame) driver.RunFrames(1);
  ASSERT_TRUE(GameManager::Instance()->Resume()) << "loading never finished";
  driver.RunSeconds(1);
  const qv::Ref<GameShow>& home = GameUIManager::Instance()->m_Home;
  ASSERT_TRUE(home && home->UIState) << "the home screen is not open";
}

TEST(MissingPictureTest, APictureMissingFromTheSceneFileIsOneErrorLineAndTheGameStarts) {
  ResourcesWithout resources("UI/Wooden/ceiling_beam");
  ASSERT_TRUE(resources.removed());
  DriverOptions options;
  options.resourcesDir = resources.root();
  GameDriver driver(options);
  ASSERT_NO_FATAL_FAILURE(RunToHome(driver));

  EXPECT_THAT(driver.ErrorLines(),
              ElementsAre("Scenes/Main.json: Canvas/Board/Ceiling/Beam: Image.sprite: picture "
                          "\"UI/Wooden/ceiling_beam\": no such file; a placeholder is drawn instead"));
  const auto* beam = driver.Get<qv::Image>("Canvas/Board/Ceiling/Beam");
  ASSERT_NE(beam, nullptr);
  EXPECT_EQ(beam->sprite, driver.engine().resources().Placeholder());
}

TEST(MissingPictureTest, APictureMissingFromAPlacedTemplateIsDrawnAsThePlaceholderOnTheHomeScreen) {
  ResourcesWithout resources("UI/Wooden/2048");
  ASSERT_TRUE(resources.removed());
  DriverOptions options;
  options.resourcesDir = resources.root();
  GameDriver driver(options);
  ASSERT_NO_FATAL_FAILURE(RunToHome(driver));

  EXPECT_THAT(driver.ErrorLines(),
              ElementsAre("Prefabs/HomePanel.json: HomePanel/Blocks/Block2048: Image.sprite: picture "
                          "\"UI/Wooden/2048\": no such file; a placeholder is drawn instead "
                          "(placed at Scenes/Main.json: Canvas/Panels/Home)"));
  const qv::GameObject* block = driver.Find("Canvas/Panels/Home/Blocks/Block2048");
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->GetComponent<qv::Image>()->sprite, driver.engine().resources().Placeholder());

  // The middle of the block, on the drawn frame, is the placeholder's magenta.
  const qv::SpritePtr shot = driver.Capture();
  ASSERT_TRUE(shot);
  const qv::Vec2 centre = driver.engine().renderer().mapping().DesignToPixel(block->worldPosition());
  EXPECT_RGB(qv::test::PixelOf(*shot, static_cast<int>(centre.x), static_cast<int>(centre.y)), 255, 0, 255);
}

}  // namespace
