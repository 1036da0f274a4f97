// The launch of the real scene: the managers' order, the first frame behind
// the loading bar and the choice made when loading has finished.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/GamePlayManager.h"
#include "data/GameDataManager.h"
#include "data/GameLevelManger.h"
#include "flow/GameManager.h"
#include "platform/resources/Resources.h"
#include "support/GameDriver.h"
#include "support/TestFiles.h"
#include "ui/GameShow.h"
#include "ui/GameUIManager.h"
#include "ui/LoadingPanel.h"

namespace {

using State = GamePlayManager::GameState;

// True when the board's content object exists and it and all its parents are active, so hiding a
// parent counts as hiding the board. A content reference that is not set reads as not shown.
bool BoardShown() {
  const qv::GameObject* content = GamePlayManager::Instance()->m_Content.get();
  return content && content->activeInHierarchy();
}

// A panel reference that is not set counts as closed, so a false result alone does not prove that
// the scene has the panel.
bool IsOpen(const qv::Ref<GameShow>& panel) { return panel && panel->UIState; }

// Frames until loading has finished and its choice was made; fails the test
// if that takes longer than a launch ever should.
void RunUntilLoaded(GameDriver& driver) {
  // Resume() is read before each frame, so a driver that has already loaded runs no frame here.
  // The limit is 60 * 20 = 1200 frames.
  for (int frame = 0; frame < 60 * 20 && !GameManager::Instance()->Resume(); ++frame) driver.RunFrames(1);
  // A fatal assertion returns from this helper only. The calling test goes on, and its later
  // checks run against a game that is still loading.
  ASSERT_TRUE(GameManager::Instance()->Resume()) << "loading never finished";
}

// The keys "0" and "3" are columns, and a colon separates the bricks of one column: "2:16" is two
// bricks and "64" is one, which makes the 3 of BRICKCOUNT. Keep the count and the strings in step
// when changing either.
void StoreBoard(qv::PreferenceStore& prefs) {
  prefs.SetInt("BRICKCOUNT", 3);
  prefs.SetString("0", "2:16");
  prefs.SetString("3", "64");
  prefs.SetInt("SCORE", 120);
  prefs.SetInt("userID", 1);
}

TEST(StartUpTest, AFirstLaunchOpensTheHomeScreenWithTheAgeGateAndCountsTheOpeningOnce) {
  DriverOptions options;
  // The second launch below reads what this one stored, so the preferences have to be on disk in
  // the driver's data folder.
  options.diskStore = true;
  options.ageGatePassed = false;
  GameDriver first(options);
  ASSERT_TRUE(first.booted());
  GameUIManager& ui = *GameUIManager::Instance();

  first.RunFrames(1);
  EXPECT_FALSE(BoardShown()) << "no board was saved, so none stands behind the loading bar";
  ASSERT_TRUE(ui.m_LoadingPanel);
  EXPECT_TRUE(ui.m_LoadingPanel->UIState);
  EXPECT_FALSE(GamePlayManager::Instance()->enabled()) << "the board sleeps while the bar fills";

  RunUntilLoaded(first);
  first.RunFrames(1);
  EXPECT_TRUE(IsOpen(ui.m_Home));
  EXPECT_TRUE(IsOpen(ui.m_Agree));
  EXPECT_FALSE(IsOpen(ui.m_Pop));
  EXPECT_FALSE(BoardShown());
  EXPECT_EQ(GamePlayManager::Instance()->State(), State::None);
  EXPECT_EQ(first.CountLines("Process_1:Open"), 1);
  EXPECT_EQ(first.CountLines("Ads_03:Open(all)"), 1);
  EXPECT_EQ(first.prefs().GetInt("NEWGAMER"), 1);

  // Both drivers live until the end of the test. The checks on this launch therefore read its own
  // log and leave the manager singletons alone.
  DriverOptions again;
  again.dataDir = first.dataDir();
  GameDriver second(again);
  ASSERT_TRUE(second.booted());
  EXPECT_EQ(second.CountLines("Process_1:Open"), 0) << "the opening is counted on the first launch only";
  EXPECT_EQ(second.CountLines("Ads_03:Open(all)"), 1) << "every launch asks for the opening ads";
}

TEST(StartUpTest, ALaunchWithASavedBoardPausesItUnderThePopUpOnly) {
  DriverOptions options;
  options.storedData = StoreBoard;
  GameDriver driver(options);
  ASSERT_TRUE(driver.booted());
  driver.RunFrames(1);
  EXPECT_TRUE(BoardShown()) << "the restored bricks stand behind the loading bar";

  RunUntilLoaded(driver);
  driver.RunFrames(1);
  GameUIManager& ui = *GameUIManager::Instance();
  GamePlayManager& board = *GamePlayManager::Instance();
  EXPECT_EQ(board.State(), State::Pause);
  EXPECT_TRUE(IsOpen(ui.m_Pop));
  EXPECT_FALSE(IsOpen(ui.m_Home));
  EXPECT_TRUE(BoardShown());
  EXPECT_TRUE(board.enabled());
  // Column 0 was stored as "2:16" and column 3 as "64", hence two bricks and one.
  EXPECT_EQ(board.m_BricksDic[0].size(), 2u);
  EXPECT_EQ(board.m_BricksDic[3].size(), 1u);
  EXPECT_EQ(board.m_Score, 120);
}

TEST(StartUpTest, ContinuingTheSavedBoardWaitsForTheFirstShotOnceThePopUpHasClosed) {
  DriverOptions options;
  options.storedData = [](qv::PreferenceStore& prefs) {
    StoreBoard(prefs);
    // Both tests that expect StartWait store COURSE as 1 before the launch.
    prefs.SetInt("COURSE", 1);
  };
  GameDriver driver(options);
  RunUntilLoaded(driver);
  // Calls the game flow directly, with no click on the pop-up; the second that follows gives the
  // panel time to close.
  GameManager::Instance()->PopContinueGame();
  driver.RunSeconds(1);
  EXPECT_FALSE(IsOpen(GameUIManager::Instance()->m_Pop));
  EXPECT_EQ(GamePlayManager::Instance()->State(), State::StartWait);
  EXPECT_EQ(GamePlayManager::Instance()->m_BricksDic[0].size(), 2u) << "the saved board is the one played";
}

// The build's resources seen through a folder of links, with the main scene's
// roots in the opposite order.
class ReversedSceneResources {
 public:
  ReversedSceneResources() {
    namespace fs = std::filesystem;
    const fs::path shipped = qv::Resources::BesideExecutable();
    for (const fs::directory_entry& entry : fs::directory_iterator(shipped)) {
      // Scenes is left out of the links because its Main.json is rewritten below. Through a linked
      // folder that write would land in the build's own scene file and change it for every other
      // test.
      if (entry.path().filename() != "Scenes") fs::create_directory_symlink(entry.path(), folder_.path() / entry.path().filename());
    }
    nlohmann::json scene = nlohmann::json::parse(qv::test::ReadBytes(shipped / "Scenes/Main.json"));
    auto& roots = scene["objects"];
    // Only the top-level objects change places; each keeps its children in their own order. The
    // reference edits the parsed scene in place, so the dump below writes the reversed list.
    std::reverse(roots.begin(), roots.end());
    fs::create_directory(folder_.path() / "Scenes");
    qv::test::WriteBytes(folder_.path() / "Scenes/Main.json", scene.dump());
  }
  const std::filesystem::path& path() const { return folder_.path(); }

 private:
  qv::test::TempFolder folder_;
};

TEST(StartUpTest, TheManagersComeUpInTheirOwnOrderWhateverTheOrderOfTheSceneFile) {
  // Declared before the driver so that it is destroyed after it: the links and the scene file stay
  // in place for as long as the game runs on them.
  ReversedSceneResources reversed;
  DriverOptions options;
  options.resourcesDir = reversed.path();
  GameDriver driver(options);
  ASSERT_TRUE(driver.booted());
  ASSERT_NE(driver.scene().root().Child(0), nullptr);
  // Proves that the reversed file is the one loaded. Without this check the test could pass on the
  // usual order and show nothing.
  ASSERT_EQ(driver.scene().root().Child(0)->name(), "OverlayCanvas") << "the managers come last in this file";

  RunUntilLoaded(driver);
  driver.RunFrames(1);
  GameUIManager& ui = *GameUIManager::Instance();
  EXPECT_TRUE(IsOpen(ui.m_Home));
  EXPECT_FALSE(IsOpen(ui.m_Pop));
  EXPECT_FALSE(BoardShown());
  EXPECT_EQ(driver.CountLines("Process_1:Open"), 1);
  EXPECT_EQ(driver.ErrorLines(), std::vector<std::string>{}) << "every manager of the file was found, none made again";
  EXPECT_EQ(GameDataManager::Instance()->gameObject().name(), "Managers");
  // The singleton is the component placed in the scene, not a second one made beside it.
  EXPECT_EQ(GamePlayManager::Instance(), driver.scene().FindComponent<GamePlayManager>(true));
}

TEST(StartUpTest, ManagersAbsentFromTheSceneAreMadeOnOneObjectNamedMain) {
  GameDriver driver;
  ASSERT_TRUE(driver.booted());
  qv::Scene& scene = driver.scene();
  // The level manager is not placed in the scene: start-up made it.
  GameLevelManger* levels = scene.FindComponent<GameLevelManger>(true);
  ASSERT_NE(levels, nullptr);
  EXPECT_EQ(levels->gameObject().name(), "Main");
  EXPECT_GT(levels->LevelCount(), 0) << "its Init ran";
  // Counts root objects by name: a separate object for each manager made at start-up would give
  // more than one.
  int mains = 0;
  for (const auto& object : scene.root().children()) mains += object->name() == "Main" ? 1 : 0;
  EXPECT_EQ(mains, 1);
}

TEST(StartUpTest, TheDeveloperStartBeginsAClassicGameAfterLoading) {
  DriverOptions options;
  options.startMode = 0;
  options.storedData = [](qv::PreferenceStore& prefs) { prefs.SetInt("COURSE", 1); };
  GameDriver driver(options);
  RunUntilLoaded(driver);
  driver.RunSeconds(1);
  GamePlayManager& board = *GamePlayManager::Instance();
  EXPECT_EQ(board.State(), State::StartWait);
  EXPECT_TRUE(BoardShown());
  EXPECT_FALSE(GameUIManager::Instance()->UIState()) << "the home screen has closed";
  EXPECT_EQ(driver.CountLines("Button_2:Start"), 1);
}

}  // namespace
