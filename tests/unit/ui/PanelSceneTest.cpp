// Panels and the router as a scene file places them, with the shipped
// loading panel template placed twice: the start-up bar and the cover.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "i18n/I18nTypes.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Handlers.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTypes.h"
#include "support/TestFiles.h"
#include "ui/GameUIManager.h"
#include "ui/PanelTypes.h"
#include "unit/ui/PanelFixture.h"

namespace {

using qv::Vec2;

// The "@" paths are references to objects placed elsewhere in the scene. The loading panel
// template stands here twice under different names, so the references inside it have to resolve
// within each copy. Some fields are left out on purpose, such as the fade's m_Delay and the
// router's m_Pause, to show what an unset field holds after loading.
constexpr const char* kScene = R"({ "objects": [
  { "name": "Screen", "components": [ { "type": "RectTransform", "size": [720, 1280] } ], "children": [
    { "name": "Home", "components": [ { "type": "HomePanel",
        "m_ShowList": [ { "m_Object": "@Screen/Home/Card", "m_StartValue": [0, 40], "m_EndValue": [0, -900],
                          "m_Time": 0.3, "m_Delay": 0.1 } ],
        "m_ShowAphlaList": [ { "m_Object": "@Screen/Home", "m_StartColor": "#FFFFFF", "m_EndColor": "#FFFFFF33",
                               "m_Time": 0.2 } ],
        "m_ShowScaleList": [ { "m_Object": "@Screen/Home/Card", "m_StartScale": [1, 1], "m_EndScale": [0.5, 0.25],
                               "m_Time": 0.25, "m_Delay": 0.05 } ] } ],
      "children": [ { "name": "Card", "components": [ { "type": "Image" } ] } ] },
    { "template": "Prefabs/LoadingPanel", "name": "LoadingPanel" },
    { "template": "Prefabs/LoadingPanel", "name": "LoadingCover" },
    { "name": "Prompt", "active": false, "components": [ { "type": "RectTransform", "size": [560, 150] } ],
      "children": [ { "name": "Text", "components": [ { "type": "Text" } ], "children": [ { "name": "Lock" } ] } ] },
    { "name": "Coins" },
    { "name": "Time", "components": [ { "type": "Text" } ] },
    { "name": "Mission", "children": [ { "name": "Banner", "components": [ { "type": "Image" } ] } ] } ] },
  { "name": "UI", "components": [ { "type": "GameUIManager",
      "m_LoadingPanel": "@Screen/LoadingPanel", "m_Home": "@Screen/Home", "m_Loading": "@Screen/LoadingCover",
      "m_systemPrompt": "@Screen/Prompt", "m_PromptText": "@Screen/Prompt/Text", "m_CoinImage": "@Screen/Coins",
      "m_gameTime": "@Screen/Time", "m_MissionRoot": "@Screen/Mission" } ] } ] })";

// The build's pictures, fonts and templates beside a scene file of the test's own.
class PanelSceneTest : public qv::test::PanelFixture {
 protected:
  // Puts together a resource folder in which the templates and their pictures are links to the
  // build's own, while the scene is the text above. Linking throws if a link cannot be made, which
  // fails the test before its body runs.
  PanelSceneTest() {
    namespace fs = std::filesystem;
    const fs::path shipped = qv::Resources::BesideExecutable();
    for (const char* folder : {"UI", "Fonts", "Prefabs", "Json"}) fs::create_directory_symlink(shipped / folder, folder_.path() / folder);
    fs::create_directories(folder_.path() / "Scenes");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before Load reads it.
    std::ofstream(folder_.path() / "Scenes" / "Panels.json") << kScene;
    // Registration has to come before Load, since the loader finds the components for the scene's
    // type names through types_.
    qv::RegisterUiTypes(types_);
    RegisterPanelTypes(types_);
    RegisterI18nTypes(types_);  // the templates' labels
  }

  // On failure the last captured log message is added to the test's output, so that a failed
  // ASSERT_TRUE(Load()) comes with its reason.
  bool Load() {
    const bool loaded = loader_.LoadScene("Scenes/Panels");
    if (!loaded && !engine_.log.Captured().empty()) ADD_FAILURE() << engine_.log.Captured().back().text;
    return loaded;
  }
  // Gives nullptr both when the path leads to no object and when the object has no T, so callers
  // check the result before they use it.
  template <class T>
  T* At(const char* path) {
    qv::GameObject* object = scene_->FindByPath(path);
    return object ? object->GetComponent<T>() : nullptr;
  }

  // The order of these members matters: resources_ needs the folder's path, and loader_ takes the
  // members above it, so each must be declared after what it uses. All of them are built before
  // the constructor's body runs, so resources_ starts on a folder that is still empty and is
  // filled before the first load.
  qv::test::TempFolder folder_;
  qv::Resources resources_{engine_.log, folder_.path()};
  qv::TypeRegistry types_;
  qv::Handlers handlers_{engine_.log};
  qv::SceneLoader loader_{*scene_, resources_, types_, handlers_, engine_.log};
};

TEST_F(PanelSceneTest, TheSceneSetsThePanelsItemsAndTheRoutersReferences) {
  ASSERT_TRUE(Load());
  auto* home = At<GameShow>("Screen/Home");
  ASSERT_NE(home, nullptr);
  qv::GameObject* card = scene_->FindByPath("Screen/Home/Card");
  // The size is asserted, not just expected, because the lines below index the first item.
  ASSERT_EQ(home->m_ShowList.size(), 1u);
  EXPECT_EQ(home->m_ShowList[0].m_Object.get(), card);
  EXPECT_EQ(home->m_ShowList[0].m_StartValue, (Vec2{0, 40}));
  EXPECT_EQ(home->m_ShowList[0].m_EndValue, (Vec2{0, -900}));
  EXPECT_FLOAT_EQ(home->m_ShowList[0].m_Time, 0.3f);
  EXPECT_FLOAT_EQ(home->m_ShowList[0].m_Delay, 0.1f);
  ASSERT_EQ(home->m_ShowAphlaList.size(), 1u);
  // The fade item names the panel's own object, so a reference may lead back to the object that
  // carries it.
  EXPECT_EQ(home->m_ShowAphlaList[0].m_Object.get(), &home->gameObject());
  EXPECT_FLOAT_EQ(home->m_ShowAphlaList[0].m_StartColor.a, 1);
  // The scene gives the colour as #FFFFFF33; the last pair is the alpha, 0x33 = 51, and 51 / 255 =
  // 0.2.
  EXPECT_FLOAT_EQ(home->m_ShowAphlaList[0].m_EndColor.a, 0.2f);
  EXPECT_FLOAT_EQ(home->m_ShowAphlaList[0].m_Delay, 0) << "fields left out keep their defaults";
  ASSERT_EQ(home->m_ShowScaleList.size(), 1u);
  EXPECT_EQ(home->m_ShowScaleList[0].m_EndScale, (Vec2{0.5f, 0.25f}));
  EXPECT_FLOAT_EQ(home->m_ShowScaleList[0].m_Delay, 0.05f);

  auto* ui = At<GameUIManager>("UI");
  ASSERT_NE(ui, nullptr);
  // The type of the field decides what a path yields: m_Home and m_PromptText get a component of
  // the object at the path, m_systemPrompt and m_CoinImage the object itself.
  EXPECT_EQ(ui->m_Home.get(), home);
  EXPECT_EQ(ui->m_LoadingPanel.get(), At<LoadingPanel>("Screen/LoadingPanel"));
  EXPECT_EQ(ui->m_Loading.get(), At<LoadingPanel>("Screen/LoadingCover"));
  EXPECT_NE(ui->m_Loading.get(), ui->m_LoadingPanel.get());
  EXPECT_EQ(ui->m_systemPrompt.get(), scene_->FindByPath("Screen/Prompt"));
  EXPECT_EQ(ui->m_PromptText.get(), At<qv::Text>("Screen/Prompt/Text"));
  EXPECT_EQ(ui->m_CoinImage.get(), scene_->FindByPath("Screen/Coins"));
  EXPECT_EQ(ui->m_gameTime.get(), At<qv::Text>("Screen/Time"));
  EXPECT_EQ(ui->m_MissionRoot.get(), scene_->FindByPath("Screen/Mission"));
  EXPECT_FALSE(ui->m_Pause) << "a panel the scene leaves out stays unset";
}

// Both copies are checked against paths below their own root, so a copy whose references led into
// the other one would fail here.
TEST_F(PanelSceneTest, EachPlacedLoadingPanelIsWiredToItsOwnBarAndText) {
  ASSERT_TRUE(Load());
  for (const char* path : {"Screen/LoadingPanel", "Screen/LoadingCover"}) {
    SCOPED_TRACE(path);
    auto* panel = At<LoadingPanel>(path);
    ASSERT_NE(panel, nullptr);
    const std::string root(path);
    EXPECT_EQ(panel->m_Slider.get(), At<qv::Slider>((root + "/Plaque/Bar").c_str()));
    EXPECT_EQ(panel->m_RateText.get(), At<qv::Text>((root + "/Plaque/Rate").c_str()));
    EXPECT_FLOAT_EQ(panel->m_ShowTime, 0.5f);
    // Only the sign is checked, which leaves the template's pace free to change; 0 or less would
    // fall back to the usual pace.
    EXPECT_GT(panel->m_LoadingSpeed, 0);
    EXPECT_FALSE(panel->m_ShowList.empty());
    ASSERT_FALSE(panel->m_ShowAphlaList.empty());
    // The first fade item must be on the panel's root, so that the whole panel fades with it.
    EXPECT_EQ(panel->m_ShowAphlaList[0].m_Object.get(), &panel->gameObject());
  }
}

TEST_F(PanelSceneTest, TheShippedLoadingBarFadesInFillsAndCountsInPercent) {
  ASSERT_TRUE(Load());
  auto* ui = At<GameUIManager>("UI");
  // The router's Init hides the start-up bar but leaves the cover active, so the two copies differ
  // from here on.
  ui->Init();
  LoadingPanel& bar = *ui->m_LoadingPanel;
  EXPECT_FALSE(bar.gameObject().activeSelf());
  EXPECT_TRUE(ui->m_Loading->gameObject().activeSelf()) << "the cover is not the router's to start hidden";
  auto* group = bar.gameObject().GetComponent<qv::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  // Alpha 0 is the hidden end of the fade; the bar has to start there to fade in when it is
  // opened.
  EXPECT_FLOAT_EQ(group->alpha, 0);

  // Replaces the template's pace so that the numbers below do not depend on it: 50 * 33 / 60 =
  // 27.5.
  bar.m_LoadingSpeed = 50;
  ui->OpenLoadingPanelNew(nullptr, 0);
  Steps(33);  // 27.5 of 100
  EXPECT_EQ(bar.m_RateText->text, "27%");
  auto* fill = At<qv::RectTransform>("Screen/LoadingPanel/Plaque/Bar/Fill");
  auto* track = At<qv::RectTransform>("Screen/LoadingPanel/Plaque/Bar");
  ASSERT_NE(fill, nullptr);
  // The fill's width is the progress as a share of the track, 27.5 / 100 of it. It is compared
  // with the template's own track width, so the template can be resized without changing this
  // test.
  EXPECT_NEAR(fill->size.x, track->size.x * 0.275f, 0.1f);
  // The 33 steps are 0.55 s, by which time the fade has to be complete.
  EXPECT_FLOAT_EQ(group->alpha, 1);
  EXPECT_TRUE(ui->UIState());
}

}  // namespace
