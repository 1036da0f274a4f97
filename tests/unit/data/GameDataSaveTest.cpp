// Saving the player data: the board snapshot, the counters and the batches.
#include <string>
#include <vector>

#include "unit/data/PlayerDataFixture.h"

namespace qv::test {
namespace {

class GameDataSaveTest : public PlayerDataFixture {
 protected:
  // The snapshot tests expect LEVELCOURSESTEP to be 2 after a save in mid-game, one less than this
  // 3, and 0 after a save that ends the game.
  GameDataSaveTest() { levels_->m_courseProcess = 3; }

  // A board in the middle of a game: columns 0 and 2 hold bricks, column 4
  // exists but is empty, 1 and 3 are not on the board.
  static BoardSnapshot MidGame() {
    // The counters run from 0 for value 2 to 12 for value 8192, so each of the 13 differs and a
    // swapped pair would show. Both floats are exact in binary, which lets the tests compare them
    // with EXPECT_EQ after a save.
    BoardSnapshot board;
    board.columns = {{0, {2, 16, 4}}, {2, {-1, 8192}}, {4, {}}};
    int count = 0;
    for (int value = 2; value <= 8192; value *= 2) board.mergeCounters[value] = count++;
    board.downValue = 37.5f;
    board.gameTime = 81.25f;
    return board;
  }
};

TEST_F(GameDataSaveTest, TheBoardHandsOverItsBricksCountersCreepAndTime) {
  PlaceColumn(0, {2, 16, 4});
  PlaceColumn(2, {-1});
  // The empty entry sits between two bricks. Snapshot() must skip it and close the gap, giving
  // {-1, 8192} rather than three values.
  board_->m_BricksDic[2].emplace_back();  // a brick destroyed this frame
  PlaceColumn(2, {8192});
  // Indexing creates the column with no bricks. It must appear in the snapshot as an empty list,
  // unlike columns 1 and 3, which have no entry.
  board_->m_BricksDic[4];
  int count = 0;
  for (int value = 2; value <= 8192; value *= 2) board_->m_BrickNumDic[value] = count++;
  board_->m_DownValue = 37.5f;
  board_->m_gameTime = 81.25f;

  const BoardSnapshot snapshot = board_->Snapshot();
  const BoardSnapshot expected = MidGame();
  EXPECT_EQ(snapshot.columns, expected.columns);
  EXPECT_EQ(snapshot.mergeCounters, expected.mergeCounters);
  EXPECT_EQ(snapshot.downValue, expected.downValue);
  EXPECT_EQ(snapshot.gameTime, expected.gameTime);
}

// A save with state 0 stores the board, and Load() then has to rebuild the same game from the
// store alone. The round trip covers each value's key as well as its way back into the field.
TEST_F(GameDataSaveTest, FullBoardSnapshotSurvivesASaveAndALoad) {
  data_->Init();
  const BoardSnapshot board = MidGame();
  data_->m_DownSpeed = 3.6f;
  data_->m_isOpenAchieve = 2;
  data_->CollectMoney(7, "a test");
  data_->SaveDataForGameOver(1234, 0, true, board);

  // Each column is stored under its own number, with its values joined by colons. An empty column
  // gets an empty text, while a column that is not on the board gets no key.
  EXPECT_EQ(store_.Committed<std::string>("0"), "2:16:4");
  EXPECT_EQ(store_.Committed<std::string>("2"), "-1:8192");
  EXPECT_EQ(store_.Committed<std::string>("4"), "");
  EXPECT_FALSE(store_.CommittedHas("1"));
  EXPECT_FALSE(store_.CommittedHas("3"));
  // Three bricks in column 0 and two in column 2; the -1 counts like the others.
  EXPECT_EQ(store_.Committed<int32_t>("BRICKCOUNT"), 5);
  // The text holds the counts without their block values, so position alone tells them apart: the
  // first belongs to 2, the last to 8192. Changing the order or the number of entries would
  // misread games already saved.
  EXPECT_EQ(store_.Committed<std::string>("BRICKNUMDIC"), "0:1:2:3:4:5:6:7:8:9:10:11:12");
  EXPECT_EQ(store_.Committed<int32_t>("SCORE"), 1234);
  EXPECT_EQ(store_.Committed<int32_t>("BOOLCONTINUEGAME"), 1);
  EXPECT_EQ(store_.Committed<float>("GAMINGTIME"), 81.25f);
  EXPECT_EQ(store_.Committed<int32_t>("LEVELCOURSESTEP"), 2);

  // The next run.
  data_->m_BricksInfo.clear();
  // Emptied so that equal maps after Load() can only have come from the store.
  data_->m_BrickNumDic.clear();
  data_->Load();
  EXPECT_EQ(data_->m_BrickCount, 5);
  // Column 4 was saved as an empty text and does not come back as an entry, so code that runs
  // after a load cannot count on an empty column being in the map.
  EXPECT_EQ(data_->BricksInfo(), (std::map<int, std::vector<int>>{{0, {2, 16, 4}}, {2, {-1, 8192}}}));
  EXPECT_EQ(data_->m_BrickNumDic, board.mergeCounters);
  EXPECT_EQ(data_->m_Score, 1234);
  EXPECT_EQ(data_->m_MaxScore, 1234);
  EXPECT_FLOAT_EQ(data_->m_DownValue, 37.5f);
  EXPECT_FLOAT_EQ(data_->m_DownSpeed, 3.6f);
  EXPECT_FLOAT_EQ(data_->m_GamingTime, 81.25f);
  EXPECT_EQ(data_->m_isOpenAchieve, 2);
  EXPECT_EQ(data_->m_getMoney, 7);
  EXPECT_EQ(data_->m_Money, 7);
  EXPECT_EQ(data_->m_LevelCourseStep, 2);
  EXPECT_EQ(data_->m_BoolContineGame, 1);
  EXPECT_TRUE(TakeErrors().empty());
}

// The first save puts the board's columns in the store and the second has to delete them again.
// Without the first, the checks for absent columns would pass even if nothing were ever deleted.
TEST_F(GameDataSaveTest, EndingTheGameRemovesTheSnapshotAndResetsItsValues) {
  data_->Init();
  data_->m_DownSpeed = 4.32f;
  data_->CollectMoney(3, "a test");
  data_->SaveDataForGameOver(500, 0, false, MidGame());
  data_->SaveDataForGameOver(800, 2, false, MidGame());  // an ending save does not store the board

  for (const char* column : {"0", "1", "2", "3", "4"}) EXPECT_FALSE(store_.CommittedHas(column)) << column;
  EXPECT_EQ(store_.Committed<int32_t>("BRICKCOUNT"), 0);
  // Unlike the columns, the counters keep their key and are written as 13 zeros.
  EXPECT_EQ(store_.Committed<std::string>("BRICKNUMDIC"), "0:0:0:0:0:0:0:0:0:0:0:0:0");
  EXPECT_EQ(store_.Committed<int32_t>("SCORE"), 0);
  // The best score survives the reset that sets SCORE to 0, and the later 800 replaces the 500.
  EXPECT_EQ(store_.Committed<int32_t>("MAXSCORE"), 800);
  EXPECT_EQ(store_.Committed<float>("GAMINGTIME"), 0.0f);
  EXPECT_EQ(store_.Committed<float>("DOWNVALUE"), 0.0f);
  EXPECT_EQ(store_.Committed<float>("DOWNSPEED"), 2.4f);
  EXPECT_EQ(store_.Committed<int32_t>("GETMONEY"), 0);
  EXPECT_EQ(store_.Committed<int32_t>("MONEY"), 3);  // the coins stay, only the game's share resets
  EXPECT_EQ(store_.Committed<int32_t>("LEVELCOURSESTEP"), 0);
  EXPECT_EQ(data_->m_BrickCount, 0);
  EXPECT_FLOAT_EQ(data_->m_GamingTime, 81.25f);  // the field keeps the game's time
}

// A game counts when the state is 2 and the continue flag is false. Mode 0 then adds to the normal
// counter and mode 1 to the hard one, while the grade counter rises in all three modes.
TEST_F(GameDataSaveTest, FinishedGamesAreCountedByModeUnlessTheContinueWasUsed) {
  struct Case {
    int mode;
    int state;
    bool continueGame;
    // The expected stored values after one save, starting from an empty store.
    int normal, hard, grade;
  };
  const std::vector<Case> cases = {
      {0, 2, false, 1, 0, 1}, {1, 2, false, 0, 1, 1}, {2, 2, false, 0, 0, 1},
      {0, 2, true, 0, 0, 0},  {1, 2, true, 0, 0, 0},  {0, 0, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + " state " + std::to_string(c.state) + " continue " +
                 std::to_string(c.continueGame));
    // Erasing the store and loading again brings the counters back to their start, otherwise each
    // row would add to the one before.
    store_.DeleteAll();
    data_->Init();
    data_->m_GameMode = c.mode;
    data_->SaveDataForGameOver(10, c.state, c.continueGame);
    EXPECT_EQ(store_.Committed<int32_t>("NORMALMAXGAMETIMES"), c.normal);
    EXPECT_EQ(store_.Committed<int32_t>("HARDMAXGAMETIMES"), c.hard);
    EXPECT_EQ(store_.Committed<int32_t>("GRADETIMERNEW"), c.grade);
  }
}

// The numbered fields get the values 1 to 10, all different, so two fields written to each other's
// keys would be noticed. The flags are stored as 0 or 1.
TEST_F(GameDataSaveTest, EverySettingAndCounterReachesItsKey) {
  data_->Init();
  data_->m_ContinueVideo = 1;
  data_->m_BigEndVideo = 2;
  data_->m_ResumVideo = 3;
  data_->m_PauseVideo = 4;
  data_->m_OpenVideo = 5;
  data_->m_HardStartTimes = 6;
  data_->m_process2048 = 7;
  data_->m_process4096 = 8;
  data_->m_process8192 = 9;
  data_->m_VideoTime = 10;
  data_->m_process_cover = true;
  data_->m_Grade = true;
  data_->m_AD = false;
  data_->AudioState(false);
  data_->PhoneShakeState(false);
  // The skin is marked as owned before it is put on. The assertion stops the test if UseSkin()
  // refuses, since the USESKIN check below depends on it.
  data_->m_SkinListState[SkinType::DAY] = true;
  ASSERT_TRUE(data_->UseSkin(SkinType::DAY));
  data_->SaveDataForGameOver(0, 2, true);

  // The keys are compared letter by letter, unusual spellings included. They are the names under
  // which players' values are already stored, so a renamed key would lose the old value.
  const std::vector<std::pair<const char*, int>> ints = {
      {"ONTINUEVIDEO", 1},   {"BIGENDVIDEO", 2},       {"RESUMEVIDEO", 3},    {"PAUSEVIDEO", 4},
      {"OPENVIDEO", 5},      {"HARDSTARTTIMES", 6},    {"C_PROCESS_2048", 7}, {"C_PROCESS_4096", 8},
      {"C_PROCESS_8192", 9}, {"DAYTWOSEND", 10},       {"PROCESS_COVER", 1},  {"GRADE", 1},
      {"AD", 0},             {"AUDIO", 0},             {"PHONESHAKE", 0},     {"GALOGINSTATE", 1},
      {"DAY", 20240310},     {"GAMEDAY", 20240310},    {"PROCESSOPEN", 0},    {"C_PROCESSFIRSTSHOOT", 0},
  };
  for (const auto& [key, value] : ints) EXPECT_EQ(store_.Committed<int32_t>(key), value) << key;
  EXPECT_EQ(store_.Committed<std::string>("USESKIN"), "DAY");
  EXPECT_EQ(store_.Committed<std::string>("UNLOCKSKIN"), ":11:1");
}

// The counter text depends on position, so a gap cannot be written without shifting what follows.
// A snapshot without one of the 13 values therefore leaves the old text standing, logs the value,
// and the rest of the save goes on.
TEST_F(GameDataSaveTest, MissingMergeCounterKeepsTheStoredTextAndTheRestOfTheSave) {
  data_->Init();
  BoardSnapshot board = MidGame();
  data_->SaveDataForGameOver(100, 0, false, board);
  board.mergeCounters.erase(512);
  // This change would show in the text if it were written, so the unchanged leading 0 proves that
  // the whole text was held back, not just the entry for 512.
  board.mergeCounters[2] = 99;
  TakeErrors();
  data_->SaveDataForGameOver(200, 0, false, board);

  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"GameDataManager.saveGamingMergeNum dic has not key512"});
  EXPECT_EQ(store_.Committed<std::string>("BRICKNUMDIC"), "0:1:2:3:4:5:6:7:8:9:10:11:12");
  EXPECT_EQ(store_.Committed<int32_t>("SCORE"), 200);
  EXPECT_EQ(store_.Committed<int32_t>("BRICKCOUNT"), 5);
}

// All keys of one save go out in a single commit, so an interruption cannot leave a new score
// beside an old board. The save on pausing the app follows the same rule.
TEST_F(GameDataSaveTest, OneSaveIsOneCommitHoldingEveryKey) {
  data_->Init();
  const int before = store_.commits();
  data_->SaveDataForGameOver(300, 0, false, MidGame());
  EXPECT_EQ(store_.commits(), before + 1);
  data_->SaveDataForAppPause(400, true, MidGame());
  EXPECT_EQ(store_.commits(), before + 2);
  EXPECT_EQ(store_.Committed<int32_t>("SCORE"), 400);
  EXPECT_EQ(store_.Committed<int32_t>("BOOLCONTINUEGAME"), 1);

  // A save on the first day of play sets that day inside the same batch.
  store_.DeleteAll();
  data_->Init();
  // A day of 0 makes the save set the day itself. That write must join the open batch, as a commit
  // of its own would raise the count by two.
  data_->m_GameDay = 0;
  const int first = store_.commits();
  data_->SaveDataForGameOver(0, 2, true);
  EXPECT_EQ(store_.commits(), first + 1);
  EXPECT_EQ(store_.Committed<int32_t>("GAMEDAY"), 20240310);
}

struct AtOnceCase {
  const char* key;
  // Makes the one call under test. The key is then read from the committed values, so a write
  // still waiting in a batch would not be seen.
  std::function<void(GameDataManager&)> write;
  int32_t expected;
};

TEST_F(GameDataSaveTest, AtOnceWritesAreCommittedByThemselves) {
  data_->Init();
  // The rows share one data_ and build on each other: SelectLevel(5) lets ComingNextLevel() reach
  // 6, which SetLevelCourse() then stores. GameModeInit(2) has to be a change of mode too, because
  // an unchanged mode commits nothing. Take care when reordering or removing rows.
  const std::vector<AtOnceCase> cases = {
      {"COURSE", [](GameDataManager& d) { d.CompleteCourse(); }, 1},
      {"NEWGAMER", [](GameDataManager& d) { d.SetNewGamer(true); }, 1},
      {"PROCESSOPEN", [](GameDataManager& d) { d.GAOpen(); }, 1},
      {"C_PROCESSFIRSTSHOOT", [](GameDataManager& d) { d.GAFirstShoot(); }, 1},
      {"FIRSTTOUCH", [](GameDataManager& d) { d.GAFirstTouch(); }, 1},
      {"WatchAdTimes", [](GameDataManager& d) { d.WatchAdGetMoney(0); }, 9},
      {"GAMEMODE", [](GameDataManager& d) { d.GameModeInit(2); }, 2},
      {"GAMELEVEL", [](GameDataManager& d) { d.SelectLevel(5); }, 5},
      {"GAMELEVEL", [](GameDataManager& d) { d.ComingNextLevel(); }, 6},
      {"C_HARDUNLOCK", [](GameDataManager& d) { d.UnlockNextLevel(); }, 2},
      {"LEVELCOURSE", [](GameDataManager& d) { d.SetLevelCourse(); }, 6},
      {"REDUCEMOTION", [](GameDataManager& d) { d.ReduceMotionState(true); }, 1},
      {"REDUCEMOTION", [](GameDataManager& d) { d.ReduceMotionState(false); }, 0},
  };
  for (const AtOnceCase& c : cases) {
    SCOPED_TRACE(c.key);
    const int before = store_.commits();
    c.write(*data_);
    // Exactly one: the write neither waits for the next full save nor spreads over several
    // commits.
    EXPECT_EQ(store_.commits(), before + 1);
    EXPECT_EQ(store_.Committed<int32_t>(c.key), c.expected);
  }
}

// The save first fills the store. Reading the committed side shows that the erasure itself was
// committed and that Clear() wrote nothing back afterwards.
TEST_F(GameDataSaveTest, ClearErasesEveryKeyForGood) {
  data_->Init();
  data_->SaveDataForGameOver(10, 2, false);
  data_->Clear();
  EXPECT_TRUE(store_.committed().empty());
}

}  // namespace
}  // namespace qv::test
