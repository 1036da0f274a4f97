// Loading the stored player data: defaults, formats and damaged data.
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "data/ClassicWeights.h"
#include "unit/data/PlayerDataFixture.h"

namespace qv::test {
namespace {

using Data = GameDataManager;

// Init is left to each test, because what the store holds before loading is the very thing being
// varied.
class GameDataLoadTest : public PlayerDataFixture {};

struct DefaultCase {
  const char* key;
  // Reads one field as a double, so that integers, booleans, enum numbers and floats fit into one
  // table.
  std::function<double(const Data&)> field;
  double expected;
};

TEST_F(GameDataLoadTest, EveryKeyReadsItsDefaultOnAFreshStore) {
  data_->Init();
  const Data& d = *data_;
  // The key only names the row in a failure message; the check itself reads the field. Two rows
  // have no key at all, since their values are not stored.
  const std::vector<DefaultCase> cases = {
      {"NEWGAMER", [](const Data& x) { return x.m_NewGamer; }, 0},
      {"GAMINGTIME", [](const Data& x) { return x.m_GamingTime; }, 0},
      {"GAMEMODE", [](const Data& x) { return x.m_GameMode; }, 0},
      {"GAMELEVEL", [](const Data& x) { return x.m_GameLevel; }, 1},
      {"C_HARDUNLOCK", [](const Data& x) { return x.m_LevelUnlock; }, 1},
      {"C_ISOPENACHIEVE", [](const Data& x) { return x.m_isOpenAchieve; }, 0},
      {"MAXSCORE", [](const Data& x) { return x.m_MaxScore; }, 0},
      {"SCORE", [](const Data& x) { return x.m_Score; }, 0},
      {"COURSE", [](const Data& x) { return x.m_Course; }, 0},
      {"LEVELCOURSE", [](const Data& x) { return x.m_LevelCourse; }, 0},
      {"WatchAdTimes", [](const Data& x) { return x.m_WatchAdGetMoneyTimes; }, 10},
      {"LEVELCOURSESTEP", [](const Data& x) { return x.m_LevelCourseStep; }, 0},
      // The daily check of a fresh player takes today (the pinned day) as both days.
      {"DAY", [](const Data& x) { return x.m_Day; }, 20240310},
      {"GAMEDAY", [](const Data& x) { return x.m_GameDay; }, 20240310},
      {"NORMALMAXGAMETIMES", [](const Data& x) { return x.m_NormalMaxGameTimes; }, 0},
      {"HARDMAXGAMETIMES", [](const Data& x) { return x.m_HardMaxGameTimes; }, 0},
      {"HARDSTARTTIMES", [](const Data& x) { return x.m_HardStartTimes; }, 0},
      {"C_PROCESS_2048", [](const Data& x) { return x.m_process2048; }, 0},
      {"C_PROCESS_4096", [](const Data& x) { return x.m_process4096; }, 0},
      {"C_PROCESS_8192", [](const Data& x) { return x.m_process8192; }, 0},
      {"PROCESS_COVER", [](const Data& x) { return x.m_process_cover; }, 0},
      {"DAYTWOSEND", [](const Data& x) { return x.m_VideoTime; }, 0},
      // 0 when stored; the login event of the load sets it.
      {"GALOGINSTATE", [](const Data& x) { return x.m_GALoginState; }, 1},
      {"BOOLCONTINUEGAME", [](const Data& x) { return x.m_BoolContineGame; }, 0},
      {"ONTINUEVIDEO", [](const Data& x) { return x.m_ContinueVideo; }, 0},
      {"BIGENDVIDEO", [](const Data& x) { return x.m_BigEndVideo; }, 0},
      {"RESUMEVIDEO", [](const Data& x) { return x.m_ResumVideo; }, 0},
      {"PAUSEVIDEO", [](const Data& x) { return x.m_PauseVideo; }, 0},
      {"OPENVIDEO", [](const Data& x) { return x.m_OpenVideo; }, 0},
      {"PROCESSOPEN", [](const Data& x) { return x.m_ProcessOpen; }, 0},
      {"C_PROCESSFIRSTSHOOT", [](const Data& x) { return x.m_ProcessFirstShoot; }, 0},
      {"FIRSTTOUCH", [](const Data& x) { return x.m_isFirstTouch; }, 0},
      {"MONEY", [](const Data& x) { return x.m_Money; }, 0},
      {"GETMONEY", [](const Data& x) { return x.m_getMoney; }, 0},
      {"AUDIO", [](const Data& x) { return x.m_Audio; }, 1},
      {"PHONESHAKE", [](const Data& x) { return x.m_PhoneShake; }, 1},
      {"GRADE", [](const Data& x) { return x.m_Grade; }, 0},
      {"GRADETIMERNEW", [](const Data& x) { return x.m_GradeTimer; }, 0},
      {"AD", [](const Data& x) { return x.m_AD; }, 1},
      {"DOWNSPEED", [](const Data& x) { return x.m_DownSpeed; }, 2.4f},
      {"DOWNVALUE", [](const Data& x) { return x.m_DownValue; }, 0},
      {"BRICKCOUNT", [](const Data& x) { return x.m_BrickCount; }, 0},
      {"USESKIN", [](const Data& x) { return static_cast<int>(x.m_UseSkinType); },
       static_cast<int>(SkinType::Wooden)},
      {"(not stored) m_HitValue", [](const Data& x) { return x.m_HitValue; }, 12},
      {"(not stored) m_CombineValue", [](const Data& x) { return x.m_CombineValue; }, 6},
  };
  for (const DefaultCase& c : cases) {
    SCOPED_TRACE(c.key);
    // Exact equality works for the 2.4f row too: the field and the expected value are the same
    // float widened to a double, whereas a plain 2.4 would not match.
    EXPECT_DOUBLE_EQ(c.field(d), c.expected);
  }
  EXPECT_TRUE(d.m_BricksInfo.empty());
  EXPECT_TRUE(d.m_BrickNumDic.empty());
  EXPECT_EQ(d.m_ValueList, ClassicValueWeights());
  // Compares the whole map, so a skin too many fails as surely as a missing one. Only the free
  // Wooden is owned at first.
  EXPECT_EQ(d.m_SkinListState, (std::map<SkinType, bool>{{SkinType::Wooden, true},
                                                         {SkinType::DAY, false},
                                                         {SkinType::NEON, false},
                                                         {SkinType::City, false}}));
  EXPECT_TRUE(engine_.log.Contains("this.m_AD = True", LogLevel::Info));
  // A missing key is the normal state of a new player and must not be reported as damage.
  EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(GameDataLoadTest, CheatingDeviceWithoutStoredCoinsStartsRich) {
  // Set before Init, because the flag is consulted while the coins are being loaded.
  data_->IsCheating = true;
  data_->Init();
  EXPECT_EQ(data_->m_Money, 999999);

  // The flag is still on, yet the stored 25 wins: the large sum is only the default for a missing
  // MONEY key.
  store_.SetInt("MONEY", 25);
  data_->Load();
  EXPECT_EQ(data_->m_Money, 25);
}

TEST_F(GameDataLoadTest, BooleansAreTrueExactlyWhenTheStoredIntegerIsOne) {
  struct Case {
    int stored;
    bool expected;
  };
  // The rows 2 and -1 matter most: a plain conversion to bool would make them true, but only 1
  // counts as true here.
  for (const Case& c : std::vector<Case>{{1, true}, {0, false}, {2, false}, {-1, false}}) {
    SCOPED_TRACE(c.stored);
    store_.SetInt("DAY", 20240310);  // today: the daily check keeps the day's flags
    for (const char* key : {"AUDIO", "PHONESHAKE", "AD", "GRADE", "COURSE", "NEWGAMER", "PROCESS_COVER"}) {
      store_.SetInt(key, c.stored);
    }
    data_->Init();
    EXPECT_EQ(data_->m_Audio, c.expected);
    EXPECT_EQ(data_->m_PhoneShake, c.expected);
    EXPECT_EQ(data_->m_AD, c.expected);
    EXPECT_EQ(data_->m_Grade, c.expected);
    EXPECT_EQ(data_->m_Course, c.expected);
    EXPECT_EQ(data_->m_NewGamer, c.expected);
    EXPECT_EQ(data_->m_process_cover, c.expected);
  }
  EXPECT_TRUE(engine_.log.Contains("this.m_AD = False", LogLevel::Info));
}

TEST_F(GameDataLoadTest, LegacyBestScoreWinsWhenLargerAndIsSavedUnderTheNewKey) {
  // The old and the new key differ only in case, so the store has to keep them apart. Loading
  // takes the larger of the two, here 5000 over 300.
  store_.SetInt("MaxScore", 5000);
  store_.SetInt("MAXSCORE", 300);
  data_->Init();
  EXPECT_EQ(data_->m_MaxScore, 5000);
  // The score reaches the new key with the next save, which this call triggers.
  data_->SaveDataForGameOver(0, 2, true);
  EXPECT_EQ(store_.Committed<int32_t>("MAXSCORE"), 5000);

  // The new key now holds 5000, so a smaller value under the old key must not pull the best score
  // down.
  store_.SetInt("MaxScore", 10);
  data_->Load();
  EXPECT_EQ(data_->m_MaxScore, 5000);
}

TEST_F(GameDataLoadTest, StaleColumnKeysWithoutABrickCountLoadNothing) {
  // The zero decides that there is no board. The texts below are well formed, so nothing but this
  // count keeps them from being loaded.
  store_.SetInt("BRICKCOUNT", 0);
  store_.SetString("0", "2:4");
  store_.SetString("3", "8");
  store_.SetString("BRICKNUMDIC", "1:1:1:1:1:1:1:1:1:1:1:1:1");
  data_->Init();
  EXPECT_EQ(data_->m_BrickCount, 0);
  EXPECT_TRUE(data_->m_BricksInfo.empty());
  EXPECT_TRUE(data_->m_BrickNumDic.empty());
}

TEST_F(GameDataLoadTest, SnapshotColumnsThatAreAbsentOrEmptyStayOutOfTheMap) {
  // The count agrees with the texts: three values in column 0 and one in column 2. Column 1 is
  // empty, and the further columns have no key.
  store_.SetInt("BRICKCOUNT", 4);
  store_.SetString("0", "2:16:4");
  store_.SetString("1", "");
  store_.SetString("2", "-1");
  data_->Init();
  EXPECT_EQ(data_->m_BrickCount, 4);
  // An empty or missing column has no entry at all, not an empty list, so code that reads the map
  // must not expect every column in it. The -1 is a valid value although it is no power of two.
  EXPECT_EQ(data_->BricksInfo(), (std::map<int, std::vector<int>>{{0, {2, 16, 4}}, {2, {-1}}}));
  // No merge-count text: all thirteen counters are 0.
  EXPECT_EQ(data_->m_BrickNumDic.size(), 13u);
  for (const auto& [value, count] : data_->m_BrickNumDic) EXPECT_EQ(count, 0) << value;
}

TEST_F(GameDataLoadTest, OwnedSkinListOnlyGrantsCatalogueSkins) {
  struct Case {
    std::string stored;
    std::vector<SkinType> owned;  // besides the free Wooden
  };
  // By number, 1 is DAY, 3 is NEON, 9 is City and 11 is Wooden. The last row shows that a name is
  // accepted beside numbers, and that an unknown word, an empty piece or a skin outside the
  // catalogue is passed over without spoiling the rest.
  const std::vector<Case> cases = {
      {"", {}},
      {":11:3", {SkinType::NEON}},
      {":1:9", {SkinType::DAY, SkinType::City}},
      {":7:NEON:junk:", {SkinType::NEON}},  // IceWorld is not in this catalogue
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("UNLOCKSKIN \"" + c.stored + "\"");
    store_.SetString("UNLOCKSKIN", c.stored);
    // Loading again has to rebuild the ownership from nothing: NEON, granted by the second row,
    // must be gone in the third.
    data_->Init();
    for (const auto& [type, owned] : data_->m_SkinListState) {
      const bool expected = type == SkinType::Wooden || std::find(c.owned.begin(), c.owned.end(), type) != c.owned.end();
      EXPECT_EQ(owned, expected) << SkinTypeName(type);
    }
    // The last row names IceWorld by its number, 7, and still must not get even a false entry for
    // it.
    EXPECT_FALSE(data_->m_SkinListState.contains(SkinType::IceWorld));
  }
}

TEST_F(GameDataLoadTest, OwnedSkinListIsRewrittenInCatalogueOrder) {
  store_.SetString("UNLOCKSKIN", ":11:3");
  data_->Init();
  data_->SaveDataForGameOver(0, 2, true);
  EXPECT_EQ(store_.Committed<std::string>("UNLOCKSKIN"), ":11:3");  // Wooden comes first in the catalogue

  // Out of order and without Wooden's 11. It is written back as 11, 1, 3, 9: the free skin is
  // added and the rest follow the catalogue, whatever order was read.
  store_.SetString("UNLOCKSKIN", ":9:3:1");
  data_->Init();
  data_->SaveDataForGameOver(0, 2, true);
  EXPECT_EQ(store_.Committed<std::string>("UNLOCKSKIN"), ":11:1:3:9");
}

TEST_F(GameDataLoadTest, SelectedSkinMustBeDeclaredAndOwned) {
  struct Case {
    std::string stored;
    SkinType expected;
    bool error;
  };
  // Gives the player DAY beside the free Wooden for all the rows, which makes NEON a real skin
  // that is simply not owned.
  store_.SetString("UNLOCKSKIN", ":1");
  const std::vector<Case> cases = {
      {"DAY", SkinType::DAY, false},
      {"Wooden", SkinType::Wooden, false},
      {"NEON", SkinType::Wooden, true},      // not owned
      {"IceWorld", SkinType::Wooden, true},  // not in the catalogue
      {"day", SkinType::Wooden, true},       // names are exact
      {"1", SkinType::Wooden, true},         // a number is no name
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("USESKIN \"" + c.stored + "\"");
    store_.SetString("USESKIN", c.stored);
    TakeErrors();
    data_->Init();
    // Every rejected text falls back to Wooden, which is owned by everyone and so can always be
    // selected.
    EXPECT_EQ(data_->m_UseSkinType, c.expected);
    EXPECT_EQ(TakeErrors().size(), c.error ? 1u : 0u);
  }
}

// One piece of damaged stored data: it costs exactly one error line and
// nothing but the damaged value (or the snapshot it belongs to).
struct BadInputCase {
  const char* name;
  // Applied on top of a complete and valid store, so the one error counted can come from nothing
  // else.
  std::function<void(PreferenceStore&)> damage;
  // Looks only at the value that was damaged; the loop itself checks that the rest survived.
  std::function<void(const Data&)> check;
};

TEST_F(GameDataLoadTest, DamagedStoredDataCostsOneErrorLineAndNothingElse) {
  // One bad text drops the whole board, including the columns that read well, so that no half of a
  // board is ever restored.
  const auto snapshotDropped = [](const Data& d) {
    EXPECT_EQ(d.m_BrickCount, 0);
    EXPECT_TRUE(d.m_BricksInfo.empty());
  };
  // Column 0 is looked at because no row damages it: it has to come back exactly as stored.
  const auto snapshotKept = [](const Data& d) {
    EXPECT_EQ(d.m_BrickCount, 3);
    EXPECT_EQ(d.m_BricksInfo.at(0), (std::vector<int>{2, 4}));
  };
  // In the column rows, 12 is no power of two, while 32768 is one but lies past 16384. A level
  // outside the table moves to its nearest end, so 0 becomes 1 and 31 becomes 30, whereas a bad
  // game mode goes back to 0. A fall value that is negative, infinite or not a number becomes 0,
  // and a speed that is zero, negative or not a number becomes the default 2.4.
  const std::vector<BadInputCase> cases = {
      {"column with a word", [](PreferenceStore& s) { s.SetString("1", "2:x"); }, snapshotDropped},
      {"column with an empty piece", [](PreferenceStore& s) { s.SetString("4", "8::8"); }, snapshotDropped},
      {"column with a non-power of two", [](PreferenceStore& s) { s.SetString("1", "12"); }, snapshotDropped},
      {"column with a value past 16384", [](PreferenceStore& s) { s.SetString("1", "32768"); }, snapshotDropped},
      {"merge counts with a word", [](PreferenceStore& s) { s.SetString("BRICKNUMDIC", "1:b:3"); }, snapshotDropped},
      {"GAMEMODE 3", [](PreferenceStore& s) { s.SetInt("GAMEMODE", 3); },
       [](const Data& d) { EXPECT_EQ(d.m_GameMode, 0); }},
      {"GAMEMODE -1", [](PreferenceStore& s) { s.SetInt("GAMEMODE", -1); },
       [](const Data& d) { EXPECT_EQ(d.m_GameMode, 0); }},
      {"GAMELEVEL 0", [](PreferenceStore& s) { s.SetInt("GAMELEVEL", 0); },
       [](const Data& d) { EXPECT_EQ(d.m_GameLevel, 1); }},
      {"GAMELEVEL past the table", [](PreferenceStore& s) { s.SetInt("GAMELEVEL", 31); },
       [](const Data& d) { EXPECT_EQ(d.m_GameLevel, 30); }},
      {"DOWNVALUE negative", [](PreferenceStore& s) { s.SetFloat("DOWNVALUE", -3); },
       [](const Data& d) { EXPECT_EQ(d.m_DownValue, 0); }},
      {"DOWNVALUE not a number", [](PreferenceStore& s) { s.SetFloat("DOWNVALUE", std::nanf("")); },
       [](const Data& d) { EXPECT_EQ(d.m_DownValue, 0); }},
      {"DOWNVALUE infinite",
       [](PreferenceStore& s) { s.SetFloat("DOWNVALUE", std::numeric_limits<float>::infinity()); },
       [](const Data& d) { EXPECT_EQ(d.m_DownValue, 0); }},
      {"DOWNSPEED zero", [](PreferenceStore& s) { s.SetFloat("DOWNSPEED", 0); },
       [](const Data& d) { EXPECT_FLOAT_EQ(d.m_DownSpeed, 2.4f); }},
      {"DOWNSPEED negative", [](PreferenceStore& s) { s.SetFloat("DOWNSPEED", -1); },
       [](const Data& d) { EXPECT_FLOAT_EQ(d.m_DownSpeed, 2.4f); }},
      {"DOWNSPEED not a number", [](PreferenceStore& s) { s.SetFloat("DOWNSPEED", std::nanf("")); },
       [](const Data& d) { EXPECT_FLOAT_EQ(d.m_DownSpeed, 2.4f); }},
      {"USESKIN unknown", [](PreferenceStore& s) { s.SetString("USESKIN", "Marble"); },
       [](const Data& d) { EXPECT_EQ(d.m_UseSkinType, SkinType::Wooden); }},
      {"USESKIN not owned", [](PreferenceStore& s) { s.SetString("USESKIN", "City"); },
       [](const Data& d) { EXPECT_EQ(d.m_UseSkinType, SkinType::Wooden); }},
  };
  for (const BadInputCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Needed for every row: a damaged column such as "4" is not rewritten below, so it would leak
    // into the following rows.
    store_.DeleteAll();
    // A player with coins, a skin, progress and a stored board.
    store_.SetInt("MONEY", 321);
    // Must include NEON's 3, or the selected skin below would be refused and add an error of its
    // own to each row.
    store_.SetString("UNLOCKSKIN", ":11:3");
    store_.SetString("USESKIN", "NEON");
    store_.SetInt("MAXSCORE", 4096);
    store_.SetInt("GAMEMODE", 1);
    store_.SetInt("GAMELEVEL", 7);
    store_.SetInt("C_HARDUNLOCK", 9);
    store_.SetFloat("DOWNVALUE", 55.5f);
    store_.SetFloat("DOWNSPEED", 2.88f);
    // Agrees with the columns below, two values in "0" and one in "2". Column "1" is left out for
    // the rows that put a bad text there.
    store_.SetInt("BRICKCOUNT", 3);
    store_.SetString("0", "2:4");
    store_.SetString("2", "16");
    // Just three merge counts are stored. A short list is accepted without an error, or the rows
    // that damage something else would count two.
    store_.SetString("BRICKNUMDIC", "4:2:1");
    // Comes after the valid values, because several rows overwrite one of them.
    c.damage(store_);
    TakeErrors();
    data_->Init();
    // Has to follow Init, which loads the level it works on. The errors are counted only after
    // both calls, so a bad level counts once whichever of them reports it.
    data_->RestoreStoredLevel();  // the level table's part of the start-up

    EXPECT_EQ(TakeErrors().size(), 1u);
    c.check(*data_);
    EXPECT_EQ(data_->m_Money, 321);
    EXPECT_EQ(data_->m_MaxScore, 4096);
    // A stored 9 comes back as it is: this number is no mere on or off switch.
    EXPECT_EQ(data_->m_LevelUnlock, 9);
    EXPECT_TRUE(data_->SkinState(SkinType::NEON));
    EXPECT_FALSE(data_->m_ValueList.empty());
    // The damaged texts of the snapshot are the only cases that cost the board.
    const std::string name = c.name;
    // The row's name decides which check runs, so a new row that damages the board's texts has to
    // begin with one of these two prefixes, and other rows must not.
    if (!name.starts_with("column") && !name.starts_with("merge counts")) snapshotKept(*data_);
  }
}

}  // namespace
}  // namespace qv::test
