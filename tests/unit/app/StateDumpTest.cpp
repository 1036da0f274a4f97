/*
 * Puts a game run by GameDriver into known states and compares the JSON that StateDump builds from
 * its engine and scene, key by key. Some values are written straight into the managers' fields,
 * others change through the game's own calls such as UseSkin or OpenHomePanel. Dump returns its
 * JSON by value, so a result keeps the state of that moment and a test dumps again after each
 * change. The order of setting state, running frames and dumping is therefore part of what is
 * checked.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/StateDump.h"
#include "board/Next.h"
#include "board/Brick.h"
#include "board/GamePlayManager.h"
#include "board/MoneyManager.h"
#include "data/GameDataManager.h"
#include "flow/GameManager.h"
#include "skins/SkinType.h"
#include "support/GameDriver.h"
#include "ui/GameUIManager.h"

namespace {

using Json = nlohmann::ordered_json;

class StateDumpTest : public ::testing::Test {
 protected:
  // A default StateDump names no stored keys, so its "prefs" comes out as an empty object; a test
  // that wants keys passes its own.
  Json Dump(const StateDump& dump = StateDump()) { return dump.Build(driver_.engine(), driver_.scene()); }

  // The column goes both on the brick and into the board's dictionary key, and the two must agree.
  // Bricks join at the back while the dump lists top first, so a column is filled from top to
  // bottom: adding 8 and then 2 reads [8,2].
  Brick& AddBrick(GamePlayManager& board, int column, int number) {
    Brick* brick = driver_.scene().CreateObject("Brick").AddComponent<Brick>();
    brick->m_Array = column;
    brick->m_Number = number;
    board.m_BricksDic[column].push_back(brick);
    return *brick;
  }

  GameDriver driver_;
};

TEST_F(StateDumpTest, ReadsTheClockThePlayerDataAndTheBoard) {
  // Thirty frames make the 0.5 seconds expected below, 1/60 each. No frame runs after this, so the
  // game loop cannot move the values set by hand before they are dumped.
  driver_.RunFrames(30);
  auto* data = driver_.scene().FindComponent<GameDataManager>(true);
  ASSERT_NE(data, nullptr) << "the scene carries the player data";
  data->m_GameMode = 2;
  data->m_MaxScore = 4096;
  data->m_Money = 750;
  data->m_getMoney = 12;
  data->m_GameLevel = 17;
  data->m_isOpenAchieve = 2;
  auto* board = driver_.scene().FindComponent<GamePlayManager>(true);
  ASSERT_NE(board, nullptr) << "the scene carries the board";
  // Comes before the board's values are set, since the columns are compared whole and may hold
  // just the bricks added below.
  board->ClearData();
  board->m_DownValue = 37.5f;
  AddBrick(*board, 0, 8);
  AddBrick(*board, 0, 2);
  AddBrick(*board, 3, 1024);
  Brick& merged = AddBrick(*board, 3, 4);
  AddBrick(*board, 3, 16);
  // The test does not take the brick out of m_BricksDic itself. Column 3 was given 1024, 4, 16 and
  // has to read [1024,16]. The reference must not be used from here on.
  driver_.scene().DestroyImmediate(merged.gameObject());
  board->m_State = GamePlayManager::GameState::Check;
  board->m_Score = 312;
  board->m_CombineTimes = 7;
  board->GameWin = true;
  board->m_ContinueGame = true;
  board->m_gameTime = 42.5f;
  ASSERT_TRUE(board->m_Next);
  board->m_Next->Init(3, 64);
  MoneyManager::Instance()->Show(1, 3);

  // On a const object the JSON library's [] cannot add a missing key, so each key read below must
  // be present.
  const Json dump = Dump();
  EXPECT_EQ(dump["frame"], 30);
  EXPECT_DOUBLE_EQ(dump["time"].get<double>(), 0.5);
  EXPECT_EQ(dump["mode"], 2);
  EXPECT_EQ(dump["maxScore"], 4096);
  EXPECT_EQ(dump["money"], 750);
  EXPECT_EQ(dump["getMoney"], 12);
  EXPECT_DOUBLE_EQ(dump["downValue"].get<double>(), 37.5);
  EXPECT_EQ(dump["columns"], Json::parse("[[8,2],[],[],[1024,16],[]]"))
      << "top first, five columns, a destroyed brick is off the board";
  EXPECT_EQ(dump["state"], "Check");
  EXPECT_EQ(dump["score"], 312);
  EXPECT_EQ(dump["next"], Json::parse(R"({"index":3,"value":64})"));
  EXPECT_EQ(dump["combineTimes"], 7);
  EXPECT_EQ(dump["coin"], Json::parse(R"({"state":true,"array":1,"index":3})"));
  EXPECT_EQ(dump["level"], 17);
  EXPECT_EQ(dump["milestone"], 2);
  EXPECT_EQ(dump["gameWin"], true);
  EXPECT_EQ(dump["continueUsed"], true);
  // The board's own m_gameTime, apart from "time", which follows the frames run.
  EXPECT_DOUBLE_EQ(dump["clock"].get<double>(), 42.5);
}

TEST_F(StateDumpTest, NamesTheAppliedSkin) {
  driver_.RunSeconds(3);
  EXPECT_EQ(Dump()["skin"], "Wooden") << "a fresh install wears the default skin";
  GameDataManager& data = *GameDataManager::Instance();
  struct Case {
    SkinType put;
    bool owned;
    const char* shown;
  };
  // The rows build on one another in a single game: the second expects NEON because the first put
  // it on, so their order matters.
  const Case cases[] = {
      {SkinType::NEON, true, "NEON"},
      {SkinType::CoolSummer, false, "NEON"},  // not owned: the skin stays
      {SkinType::UnderWaterWorld, true, "UnderWaterWorld"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(SkinTypeName(row.put));
    // Written for owned and unowned alike, and before UseSkin, so that no row depends on what the
    // game starts out owning.
    data.m_SkinListState[row.put] = row.owned;
    GameManager::Instance()->UseSkin(row.put, false);
    EXPECT_EQ(Dump()["skin"], row.shown);
  }
}

TEST_F(StateDumpTest, NamesTheOpenPanelsInTheRoutersOrder) {
  EXPECT_EQ(Dump()["panels"], Json::array()) << "before the first frame";
  driver_.RunFrames(1);
  EXPECT_EQ(Dump()["panels"], Json::parse(R"(["Loading"])")) << "the first frame puts up the loading bar";
  driver_.RunSeconds(3);
  EXPECT_EQ(Dump()["panels"], Json::parse(R"(["Home"])"));
  GameUIManager& router = *GameUIManager::Instance();
  router.CloseCurrentPanel(nullptr, 0);
  // No frame has run since the close call, so the panel must leave the list at once and not when
  // its exit ends.
  EXPECT_EQ(Dump()["panels"], Json::array()) << "a closing panel is no longer open";
  driver_.RunSeconds(1);
  // The pop-up comes after the home panel among the router's fields: opened first, it is named last.
  router.OpenPopPanel(nullptr, 0);
  router.OpenHomePanel(nullptr, 0);
  EXPECT_EQ(Dump()["panels"], Json::parse(R"(["Home","Pop"])"));
}

TEST_F(StateDumpTest, AnAbsentBoardReadsEmptyAndIsNotCreated) {
  qv::Scene& scene = driver_.scene();
  for (const char* kind : {"board", "coin"}) {
    SCOPED_TRACE(kind);
    // The two branches have unrelated pointer types, so one is cast to the shared base. Comparing
    // with a std::string compares the text, not the addresses.
    qv::Component* manager = kind == std::string("board") ? static_cast<qv::Component*>(scene.FindComponent<GamePlayManager>(true))
                                                          : scene.FindComponent<MoneyManager>(true);
    ASSERT_NE(manager, nullptr);
    scene.DestroyImmediate(manager->gameObject());
  }
  // The router may have shared the board's object.
  if (auto* router = scene.FindComponent<GameUIManager>(true)) scene.DestroyImmediate(router->gameObject());
  const Json dump = Dump();
  EXPECT_EQ(dump["columns"], Json::parse("[[],[],[],[],[]]"));
  EXPECT_EQ(dump["downValue"], 0);
  EXPECT_EQ(dump["state"], "None");
  EXPECT_EQ(dump["next"], Json::parse(R"({"index":0,"value":0})"));
  EXPECT_EQ(dump["coin"], Json::parse(R"({"state":false,"array":0,"index":0})"));
  EXPECT_EQ(dump["gameWin"], false);
  EXPECT_EQ(dump["continueUsed"], false);
  EXPECT_EQ(dump["clock"], 0);
  EXPECT_EQ(dump["panels"], Json::array());
  EXPECT_EQ(scene.FindComponent<GamePlayManager>(true), nullptr) << "reading the state must not add a manager to the game";
  EXPECT_EQ(scene.FindComponent<MoneyManager>(true), nullptr);
  EXPECT_EQ(scene.FindComponent<GameUIManager>(true), nullptr);
  // One line of JSON: what a reader of the runner's output splits on.
  EXPECT_EQ(dump.dump().find('\n'), std::string::npos);
}

TEST_F(StateDumpTest, ReadsTheLevelSelectsPageWhileItIsOpen) {
  driver_.Settle();
  EXPECT_EQ(Dump()["levelPage"], -1) << "closed";
  // Set before the panel opens, because the page expected straight after opening, 2, is the one
  // for level 60.
  GameDataManager::Instance()->m_GameLevel = 60;
  GameUIManager& ui = *GameUIManager::Instance();
  ui.OpenLevelSelectPanel(nullptr, 0);
  EXPECT_EQ(Dump()["levelPage"], 2) << "from the start of its entrance";
  driver_.RunSeconds(1);
  EXPECT_EQ(Dump()["levelPage"], 2);
  ui.m_levelSelectPanel->Close(nullptr, 0);
  EXPECT_EQ(Dump()["levelPage"], -1) << "from the start of its exit";
}

TEST_F(StateDumpTest, ReadsTheGivenKeysBackFromTheStoreAsTheirType) {
  driver_.prefs().SetInt("MONEY", 900);
  driver_.prefs().SetFloat("DOWNSPEED", 2.5f);
  driver_.prefs().SetString("0", "2,4");
  // The value beside each key sets the type it is read as. GONE is never stored, and its fallback
  // of 1 would show up if it were used in place of null.
  const StateDump dump({{"MONEY", std::int32_t{0}}, {"DOWNSPEED", 0.0f}, {"0", std::string()}, {"GONE", std::int32_t{1}}});
  // Copied by value, as Dump returns a temporary and a reference into it would dangle.
  const Json prefs = Dump(dump)["prefs"];
  EXPECT_EQ(prefs["MONEY"], 900);
  EXPECT_DOUBLE_EQ(prefs["DOWNSPEED"].get<double>(), 2.5);
  EXPECT_EQ(prefs["0"], "2,4");
  EXPECT_TRUE(prefs["GONE"].is_null()) << "a key that is not stored reads null, not its fallback";
  EXPECT_EQ(Dump()["prefs"], Json::object());
}

}  // namespace
