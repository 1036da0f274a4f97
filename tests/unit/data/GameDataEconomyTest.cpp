// Coins, skins, days and the video counters.
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "unit/data/PlayerDataFixture.h"

namespace qv::test {
namespace {

class GameDataEconomyTest : public PlayerDataFixture {
 protected:
  // Every test starts from loaded data on the fixture's pinned day, 10 March 2024. A test that
  // needs other stored values writes them and loads again.
  void SetUp() override { data_->Init(); }
};

TEST_F(GameDataEconomyTest, UnlockSkinSpendsTheCataloguePriceOnlyWhenAffordable) {
  struct Case {
    const char* name;
    int money;
    SkinType type;
    int price;
    bool unlocked;
    int moneyAfter;
    int errors;
  };
  // DAY costs 150, so 150 coins leave 0 and 149 buy nothing. Being short, owning the skin or
  // asking for one outside the catalogue is an ordinary refusal without an error; only a price
  // that disagrees with the catalogue (1 for NEON) logs one.
  const std::vector<Case> cases = {
      {"exactly affordable", 150, SkinType::DAY, 150, true, 0, 0},
      {"one coin short", 149, SkinType::DAY, 150, false, 149, 0},
      {"already owned", 5000, SkinType::Wooden, 0, false, 5000, 0},
      {"not in the catalogue", 5000, SkinType::IceWorld, 100, false, 5000, 0},
      {"a price other than the catalogue's", 5000, SkinType::NEON, 1, false, 5000, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    data_->Clear();  // each case on a fresh installation: a purchase is stored at once
    data_->Init();
    // Set after Init, because loading would overwrite the balance with the stored one.
    data_->m_Money = c.money;
    // Empties the collected errors, so that the count below holds only what the purchase logged.
    TakeErrors();
    const int commits = store_.commits();
    EXPECT_EQ(data_->UnlockSkin(c.type, c.price), c.unlocked);
    EXPECT_EQ(data_->m_Money, c.moneyAfter);
    // Wooden is owned from the start, so it stays owned even though buying it is refused.
    EXPECT_EQ(data_->SkinState(c.type), c.unlocked || c.type == SkinType::Wooden);
    EXPECT_EQ(static_cast<int>(TakeErrors().size()), c.errors);
    // A purchase lands at once, the skin and the coins it cost in one batch;
    // a refused one stores nothing.
    EXPECT_EQ(store_.commits(), commits + (c.unlocked ? 1 : 0));
    if (c.unlocked) {
      EXPECT_EQ(store_.Committed<std::int32_t>("MONEY"), c.moneyAfter);
      // The owned skins are stored as numbers behind colons: 11 is the free Wooden and 1 is the
      // DAY just bought.
      EXPECT_EQ(store_.Committed<std::string>("UNLOCKSKIN"), ":11:1");
    }
  }
}

TEST_F(GameDataEconomyTest, TheLevelModeBoughtIsStoredAtOnceWithTheCoinsLeft) {
  struct Case {
    const char* name;
    int levelUnlock;
    int money;
    bool bought;
  };
  const Case cases[] = {
      {"the price in hand", 0, 650, true},
      {"one coin short", 0, 599, false},
      {"open already", 1, 5000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fields are set directly, so each row is decided by its own values and not by what an
    // earlier row bought.
    data_->m_LevelUnlock = c.levelUnlock;
    data_->m_Money = c.money;
    const int commits = store_.commits();
    EXPECT_EQ(data_->BuyLevelMode(), c.bought);
    // The price is 600: 650 coins leave the 50 checked below, and 599 fall one short.
    EXPECT_EQ(data_->m_Money, c.bought ? c.money - GameDataManager::LevelModeUnlockMoney : c.money);
    EXPECT_EQ(data_->m_LevelUnlock, c.bought ? 1 : c.levelUnlock);
    // What a kill right after it leaves: both, in one batch, or neither.
    EXPECT_EQ(store_.commits(), commits + (c.bought ? 1 : 0));
    if (c.bought) {
      EXPECT_EQ(store_.Committed<std::int32_t>("MONEY"), 50);
      EXPECT_EQ(store_.Committed<std::int32_t>("C_HARDUNLOCK"), 1);
    }
  }
}

TEST_F(GameDataEconomyTest, FreeOrNegativePricedCatalogueSkinCannotBeBought) {
  // Adds a skin at a negative price. The catalogue is initialised again before the player data,
  // whose list of owned skins follows the catalogue.
  skins_->m_ConfigList.push_back(Skin(SkinType::Desert, -50));
  skins_->Init();
  data_->Init();
  EXPECT_FALSE(data_->SkinState(SkinType::Desert));
  data_->m_Money = 10;
  TakeErrors();
  // The price asked matches the catalogue's, so only its sign can refuse it. Spending -50 would
  // otherwise raise the balance from 10 to 60.
  EXPECT_FALSE(data_->UnlockSkin(SkinType::Desert, -50));
  EXPECT_EQ(data_->m_Money, 10);
  EXPECT_EQ(TakeErrors().size(), 1u);
  // Ten coins are more than -50, yet the skin must not be offered as affordable either.
  EXPECT_FALSE(data_->SkinMeetBuyCondition(SkinType::Desert));
}

TEST_F(GameDataEconomyTest, SpendingNeverGoesBelowZeroAndEarningNeverSubtracts) {
  struct Case {
    const char* name;
    // Operations that return nothing are wrapped to return true, so for them only the balance and
    // the error count say anything.
    std::function<bool(GameDataManager&)> act;  // whether the operation went through
    int expectedMoney;
    bool expectedResult;
    int errors;
  };
  // Every row starts from 100 coins. Too high a price is refused silently, while a zero or
  // negative price, or a negative gain, is a caller's mistake and logs one error. Adding the
  // largest int to 100 stops at that largest int instead of wrapping round to a negative balance,
  // and is no error.
  const std::vector<Case> cases = {
      {"spend all", [](GameDataManager& d) { return d.SpendMoney(100, "a test"); }, 0, true, 0},
      {"spend more than held", [](GameDataManager& d) { return d.SpendMoney(101, "a test"); }, 100, false, 0},
      {"spend nothing", [](GameDataManager& d) { return d.SpendMoney(0, "a test"); }, 100, false, 1},
      {"spend a negative price", [](GameDataManager& d) { return d.SpendMoney(-5, "a test"); }, 100, false, 1},
      {"revive for 60", [](GameDataManager& d) { return d.ReviveByMoney(60); }, 40, true, 0},
      {"revive for 160", [](GameDataManager& d) { return d.ReviveByMoney(160); }, 100, false, 0},
      {"unlock level mode",
       [](GameDataManager& d) { return d.SpendMoney(GameDataManager::LevelModeUnlockMoney, "a test"); }, 100, false, 0},
      {"add 25", [](GameDataManager& d) { d.AddMoney(25, "a test"); return true; }, 125, true, 0},
      {"add a negative amount", [](GameDataManager& d) { d.AddMoney(-600, "a test"); return true; }, 100, true, 1},
      {"collect a negative amount", [](GameDataManager& d) { d.CollectMoney(-1, "a test"); return true; }, 100, true, 1},
      {"add past the 32-bit range", [](GameDataManager& d) { d.AddMoney(std::numeric_limits<int>::max(), "a test"); return true; },
       std::numeric_limits<int>::max(), true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    data_->m_Money = 100;
    TakeErrors();
    EXPECT_EQ(c.act(*data_), c.expectedResult);
    EXPECT_EQ(data_->m_Money, c.expectedMoney);
    EXPECT_EQ(static_cast<int>(TakeErrors().size()), c.errors);
  }
}

// The log accounts for every coin: a change says by how much, why, and the
// balance it left; what changes nothing says nothing.
TEST_F(GameDataEconomyTest, EveryChangeOfTheBalanceIsLoggedWithItsReason) {
  struct Case {
    const char* name;
    std::function<void(GameDataManager&)> act;
    // The account lines expected, in order; an empty list means that nothing may be logged about
    // coins.
    std::vector<std::string> lines;
  };
  const int max = std::numeric_limits<int>::max();
  // Every row starts from 100 coins, but the skin row raises its own balance to 400, because 100
  // would not cover the 150. Where the balance hits its ceiling, the line must name the max - 100
  // coins really gained and not the max asked for, or the logged changes would no longer add up to
  // the balance.
  const std::vector<Case> cases = {
      {"a revive", [](GameDataManager& d) { d.ReviveByMoney(60); }, {"coins -60 for a revive, balance 40"}},
      {"a revive not covered", [](GameDataManager& d) { d.ReviveByMoney(160); }, {}},
      {"a skin", [](GameDataManager& d) { d.m_Money = 400; d.UnlockSkin(SkinType::DAY, 150); },
       {"coins -150 for the skin DAY, balance 250"}},
      {"a board coin", [](GameDataManager& d) { d.CollectMoney(1, "a coin picked up on the board"); },
       {"coins +1 for a coin picked up on the board, balance 101"}},
      {"the doubling video", [](GameDataManager& d) { d.DoubleMoney(7); }, {"coins +7 for the doubling video, balance 107"}},
      {"nothing earned", [](GameDataManager& d) { d.AddMoney(0, "a test"); }, {}},
      {"only what fits is earned", [max](GameDataManager& d) { d.AddMoney(max, "a test"); },
       {"coins +" + std::to_string(max - 100) + " for a test, balance " + std::to_string(max)}},
      {"a refused amount", [](GameDataManager& d) { d.AddMoney(-5, "a test"); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    data_->m_Money = 100;
    engine_.log.ClearCaptured();
    c.act(*data_);
    std::vector<std::string> lines;
    for (const LogLine& line : engine_.log.Captured()) {
      // Other lines are passed over on purpose: a refused amount does log an error, but it must
      // not appear as a change of the balance.
      if (line.level == LogLevel::Info && line.text.starts_with("coins ")) lines.push_back(line.text);
    }
    EXPECT_EQ(lines, c.lines);
  }
}

TEST_F(GameDataEconomyTest, CollectedCoinsCountForTheGameAndTheBalance) {
  data_->m_Money = 10;
  data_->CollectMoney(7, "a test");
  data_->CollectMoney(1, "a test");
  EXPECT_EQ(data_->m_Money, 18);
  // Counts just the 7 + 1 collected; the 10 coins held before are in the balance only.
  EXPECT_EQ(data_->m_getMoney, 8);
}

TEST_F(GameDataEconomyTest, UseSkinSelectsOnlyOwnedCatalogueSkins) {
  // NEON is in the catalogue but not owned, IceWorld is not in it at all. Both are refused, and
  // the selection stays as it was.
  EXPECT_FALSE(data_->UseSkin(SkinType::NEON));
  EXPECT_FALSE(data_->UseSkin(SkinType::IceWorld));
  EXPECT_EQ(data_->m_UseSkinType, SkinType::Wooden);
  data_->m_Money = 400;
  ASSERT_TRUE(data_->UnlockSkin(SkinType::NEON, 400));
  EXPECT_TRUE(data_->UseSkin(SkinType::NEON));
  // Buying alone does not select a skin; the separate UseSkin call above does.
  EXPECT_EQ(data_->m_UseSkinType, SkinType::NEON);
}

TEST_F(GameDataEconomyTest, BuyConditionsFollowTheBalanceAndOwnership) {
  struct Case {
    int money;
    bool any;
    bool day, neon, city;
  };
  // The rows sit around the prices: 149 misses the cheapest skin by one, 150 reaches DAY but not
  // NEON at 400, and 900 covers each of the three.
  for (const Case& c : std::vector<Case>{{149, false, false, false, false},
                                         {150, true, true, false, false},
                                         {900, true, true, true, true}}) {
    SCOPED_TRACE(c.money);
    data_->m_Money = c.money;
    EXPECT_EQ(data_->MeetBuyCondition(), c.any);
    EXPECT_EQ(data_->SkinMeetBuyCondition(SkinType::DAY), c.day);
    EXPECT_EQ(data_->SkinMeetBuyCondition(SkinType::NEON), c.neon);
    EXPECT_EQ(data_->SkinMeetBuyCondition(SkinType::City), c.city);
    // Wooden is already owned and IceWorld is not for sale, so no balance makes either buyable.
    EXPECT_FALSE(data_->SkinMeetBuyCondition(SkinType::Wooden));
    EXPECT_FALSE(data_->SkinMeetBuyCondition(SkinType::IceWorld));
  }
  // The binding is a reference, so this marks every skin in the map as owned. The 900 coins of the
  // last row then have nothing left to buy.
  for (auto& [type, owned] : data_->m_SkinListState) owned = true;
  EXPECT_FALSE(data_->MeetBuyCondition());
}

TEST_F(GameDataEconomyTest, StoreCoinVideosRunOutForGood) {
  // The counter starts at 10, so twelve videos go two past its end; it must stop at 0 and not
  // reach -2.
  for (int watched = 1; watched <= 12; ++watched) data_->WatchAdGetMoney(0);
  EXPECT_EQ(data_->m_WatchAdGetMoneyTimes, 0);
  EXPECT_EQ(store_.Committed<int32_t>("WatchAdTimes"), 0);
  // A stored 0 has to be told apart from a missing key, which would read as the default 10 and
  // hand out the videos again.
  data_->Load();
  EXPECT_EQ(data_->m_WatchAdGetMoneyTimes, 0);
}

TEST_F(GameDataEconomyTest, DayNumberCountsCalendarDaysSinceTheFirstDay) {
  struct Case {
    const char* name;
    int firstDay;
    DateTime today;
    int expected;
  };
  // The first day counts as 1, so the result is the days between plus one. From 28 February 2024
  // to 1 March are two days because of the 29th, giving 3; from 10 March 2023 to the same date in
  // 2024 are 366, giving 367. A clock set back before the first day, or no first day at all, gives
  // 1.
  const std::vector<Case> cases = {
      {"the first day", 20240310, {2024, 3, 10}, 1},
      {"across a month", 20240131, {2024, 2, 1}, 2},
      {"across a year", 20231231, {2024, 1, 1}, 2},
      {"across a leap day", 20240228, {2024, 3, 1}, 3},
      {"a year on", 20230310, {2024, 3, 10}, 367},
      {"a clock set back", 20240310, {2024, 3, 1}, 1},
      {"no first day yet", 0, {2024, 3, 10}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PinDay(c.today.year, c.today.month, c.today.day);
    data_->m_GameDay = c.firstDay;
    // An unrelated old date, there to show whether the question writes to it.
    data_->m_Day = 20200101;
    EXPECT_EQ(data_->GameDay(), c.expected);
    EXPECT_EQ(data_->m_Day, 20200101);  // only the daily check moves the last day seen
  }
}

TEST_F(GameDataEconomyTest, DailyCheckResetsTheDaysCountersOnANewDayOnly) {
  // Gives every field a value that differs from its reset state, so a missed reset shows. The last
  // three, the middle video, the grade timer and the coins, are not daily and must come through
  // unchanged.
  const auto fill = [this] {
    data_->m_NormalMaxGameTimes = data_->m_HardMaxGameTimes = data_->m_HardStartTimes = 3;
    data_->m_GALoginState = data_->m_VideoTime = 1;
    data_->m_process2048 = data_->m_process4096 = data_->m_process8192 = 2;
    data_->m_OpenVideo = data_->m_ResumVideo = data_->m_PauseVideo = data_->m_ContinueVideo = data_->m_BigEndVideo = 4;
    data_->m_process_cover = true;
    data_->m_MiddleVideo = 5;
    data_->m_GradeTimer = 6;
    data_->m_Money = 70;
  };
  fill();
  // Init has already stored today as the last day seen, so this call must find nothing to reset.
  data_->refreshDataEveryday();  // the same day
  EXPECT_EQ(data_->m_HardStartTimes, 3);
  EXPECT_EQ(data_->m_OpenVideo, 4);
  EXPECT_TRUE(data_->m_process_cover);

  PinDay(2024, 3, 11);
  data_->refreshDataEveryday();
  for (int counter : {data_->m_NormalMaxGameTimes, data_->m_HardMaxGameTimes, data_->m_HardStartTimes,
                      data_->m_GALoginState, data_->m_VideoTime, data_->m_process2048, data_->m_process4096,
                      data_->m_process8192, data_->m_OpenVideo, data_->m_ResumVideo, data_->m_PauseVideo,
                      data_->m_ContinueVideo, data_->m_BigEndVideo}) {
    EXPECT_EQ(counter, 0);
  }
  EXPECT_FALSE(data_->m_process_cover);
  EXPECT_EQ(data_->m_Day, 20240311);
  // The last day seen moves on but the first day does not; the day number of 2 below is counted
  // from it.
  EXPECT_EQ(data_->m_GameDay, 20240310);
  EXPECT_EQ(data_->m_MiddleVideo, 5);
  EXPECT_EQ(data_->m_GradeTimer, 6);
  EXPECT_EQ(data_->m_Money, 70);
  EXPECT_EQ(data_->GameDay(), 2);
}

TEST_F(GameDataEconomyTest, FirstDayOfPlayIsStoredAtOnce) {
  // SetUp's Init has already recorded a first day, so it is taken away again to bring the
  // first-day step back.
  data_->m_GameDay = 0;
  const int before = store_.commits();
  data_->refreshDataEveryday();
  // The day must reach the store without waiting for some later save, and in a single commit.
  EXPECT_EQ(store_.commits(), before + 1);
  EXPECT_EQ(store_.Committed<int32_t>("GAMEDAY"), 20240310);
}

TEST_F(GameDataEconomyTest, VideoCountersCountUpOnTheFirstDayAndRestartAtOneLater) {
  EXPECT_TRUE(data_->CommonDay());
  EXPECT_EQ(data_->ContineuVideo(), 1);
  // On the first day each call adds one and returns the new count.
  EXPECT_EQ(data_->ContineuVideo(), 2);
  // The counters are separate: this one starts at 1 although the continue video already stands at
  // 2.
  EXPECT_EQ(data_->BigEndVideo(), 1);
  EXPECT_EQ(data_->MiddleVideo(), 1);
  EXPECT_EQ(data_->MiddleVideo(), 2);

  PinDay(2024, 3, 12);
  data_->refreshDataEveryday();
  EXPECT_FALSE(data_->CommonDay());
  // Asked three times, because a counter that still went up would give 1 only on the first pass.
  // MiddleVideo had reached 2 on the first day and must answer 1 as well.
  for (int read = 0; read < 3; ++read) {
    EXPECT_EQ(data_->OpenVideo(), 1);
    EXPECT_EQ(data_->ResumVideo(), 1);
    EXPECT_EQ(data_->PauseVideo(), 1);
    EXPECT_EQ(data_->MiddleVideo(), 1);
  }
}

TEST_F(GameDataEconomyTest, LoginIsReportedOnceWithTheDayNumber) {
  // The first day is two days before the pinned 10 March, which makes today day 3, the number at
  // the end of the event's name.
  store_.SetInt("GAMEDAY", 20240308);
  store_.SetInt("DAY", 20240309);
  // SetUp's Init has already sent a login of its own, so its lines are cleared before the one
  // under test.
  engine_.log.ClearCaptured();
  data_->Init();  // a new day: the login state is reset and the login sent
  EXPECT_EQ(data_->m_GALoginState, 1);
  EXPECT_TRUE(engine_.log.Contains("event_login_3", LogLevel::Info));
}

}  // namespace
}  // namespace qv::test
