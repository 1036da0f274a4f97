/*
 * Calls the analytics component on a bare scene and compares the exact log lines that come out.
 * Each table row prepares the player data, clears the captured log, makes its calls, then checks
 * the lines and the merge number left behind; a second table covers the events with one fixed
 * line. Tests get a fresh fixture each, so counts kept by the component start over. The last two
 * tests drop the scene to check what depends on it.
 */
#include "ads/GAEvent.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "data/GameDataManager.h"
#include "support/EngineFixture.h"

namespace {

// Mode numbers as m_GameMode and DayGameTime take them.
constexpr int kClassic = 0;
constexpr int kHard = 1;
constexpr int kLevels = 2;

// The analytics singleton with the player data it reads, on a bare scene.
class GAEventFixture : public qv::test::EngineFixture {
 protected:
  // The player data is added first, so it is already there when the component that reads it is
  // created.
  GAEventFixture() {
    qv::GameObject& main = scene_->CreateObject("Main");
    data_ = main.AddComponent<GameDataManager>();
    events_ = main.AddComponent<GAEvent>();
  }

  // The lines written since the last call; error lines are marked.
  std::vector<std::string> TakeLines() {
    // The lines are copied out before the log is cleared, since clearing drops them. The error
    // prefix lets a row tell an error line from a plain one with the same text.
    std::vector<std::string> lines;
    for (const qv::LogLine& line : engine_.log.Captured()) {
      lines.push_back(line.level == qv::LogLevel::Error ? "error: " + line.text : line.text);
    }
    engine_.log.ClearCaptured();
    return lines;
  }

  // Both point at components of scene_ and are no longer valid once a test resets it.
  GameDataManager* data_ = nullptr;
  GAEvent* events_ = nullptr;

 public:
  // Game time passes; nothing else runs.
  void PlaySeconds(double seconds) {
    // Adding a half rounds to the nearest step. Without it a quotient that lands just under a
    // whole number, say 737.9999, would be cut to 737 steps instead of 738.
    const auto steps = static_cast<int64_t>(seconds / qv::Clock::kStepSeconds + 0.5);
    for (int64_t i = 0; i < steps; ++i) engine_.clock.Advance();
  }
};

struct EventCase {
  std::string name;
  // May be null: the row then runs on the player data as the fixture made it.
  std::function<void(GameDataManager&)> given;
  // The fixture is passed along so that a row can let game time pass. The lambdas are not members,
  // which is why PlaySeconds is public.
  std::function<void(GAEvent&, GAEventFixture&)> call;
  // Expected lines in order. An empty list means that nothing may be logged, while a list with one
  // empty string means that a blank line must be.
  std::vector<std::string> lines;
  // The m_FirstMergeNum expected after the calls; most rows leave it at zero.
  int firstMergeNumAfter = 0;
};
// gtest finds this overload by argument-dependent lookup and shows the row's name in place of the
// raw bytes of the struct.
void PrintTo(const EventCase& c, std::ostream* os) { *os << c.name; }

// Keeps the row parameter out of GAEventFixture, so the plain TEST_F tests below run once and not
// once per row.
class GAEventLines : public GAEventFixture, public ::testing::WithParamInterface<EventCase> {};

// The mode is captured by value because the lambda is stored in the table and outlives this call.
auto InMode(int mode) {
  return [mode](GameDataManager& data) { data.m_GameMode = mode; };
}
// The unlock rows come in pairs with the same arguments, so only this flag decides whether a line
// is written.
auto NewPlayer(bool isNew) {
  return [isNew](GameDataManager& data) { data.m_NewGamer = isNew; };
}

// Every row runs on a fresh scene: a fresh app start.
const EventCase kEventCases[] = {
    {"ScoreZero", InMode(kClassic), [](GAEvent& e, auto&) { e.Score(0); }, {"Process_1:Score:10000000_10001000"}},
    {"ScoreLast1000Wide", InMode(kClassic), [](GAEvent& e, auto&) { e.Score(4999); },
     {"Process_1:Score:10004000_10005000"}},
    {"ScoreFirst5000Wide", InMode(kClassic), [](GAEvent& e, auto&) { e.Score(5000); },
     {"Process_1:Score:10005000_10010000"}},
    {"ScoreFirst10000Wide", InMode(kClassic), [](GAEvent& e, auto&) { e.Score(50000); },
     {"Process_1:Score:10050000_10060000"}},
    {"ScoreNotReportedInHardMode", InMode(kHard), [](GAEvent& e, auto&) { e.Score(50000); }, {}},
    {"ScoreNotReportedInLevelMode", InMode(kLevels), [](GAEvent& e, auto&) { e.Score(50000); }, {}},

    {"ClassicGameOf12Point3Seconds", InMode(kClassic),
     [](GAEvent& e, GAEventFixture& f) {
       // If these 40 s counted, the total of 52.3 s would give 10050_10055 instead of 10010_10015.
       f.PlaySeconds(40);  // time on the home screen does not count
       e.GameStart();
       f.PlaySeconds(12.3);
       e.EveryGameTime();
     },
     {"Button_2:Start", "ContinuousPlay_1:OneGame:1", "Process_1:EveryGameTime:10010_10015"}},
    {"HardGameOf75Seconds", InMode(kHard),
     [](GAEvent& e, GAEventFixture& f) {
       f.PlaySeconds(40);
       e.GameStartHard();
       // Hard mode counts in steps of 60 s: 75 s holds one full step, so the range starts at 10060
       // and ends at 10120.
       f.PlaySeconds(75);
       e.EveryGameTime();
     },
     {"Button_2:HardMode", "Process_1:HardModeTime:10060_10120"}},
    {"ResumedGameCountsFromTheResume", InMode(kClassic),
     [](GAEvent& e, GAEventFixture& f) {
       e.GameStart();
       f.PlaySeconds(300);  // the earlier game, then the home screen
       e.Pop_Continue();
       // Moves the start of the measured time to this moment without logging a line or counting
       // another game. Measured from GameStart, the 312.3 s would give 10310_10315.
       e.StartGameTime();
       f.PlaySeconds(12.3);
       e.EveryGameTime();
     },
     {"Button_2:Start", "ContinuousPlay_1:OneGame:1", "Button_2:Pop_Continue",
      "Process_1:EveryGameTime:10010_10015"}},
    {"LevelGameTimeIsAnEmptyLine", InMode(kLevels), [](GAEvent& e, auto&) { e.EveryGameTime(); }, {""}},

    {"UnlockGoldForANewPlayer", NewPlayer(true), [](GAEvent& e, auto&) { e.ProcessUnlockLevelGold(1234); },
     {"Process_1:UnlockLevel_Gold:11200_11300"}},
    {"UnlockGoldNotForAnOldPlayer", NewPlayer(false), [](GAEvent& e, auto&) { e.ProcessUnlockLevelGold(1234); },
     {}},
    {"UnlockDayForANewPlayer", NewPlayer(true), [](GAEvent& e, auto&) { e.ProcessUnlockLevelDay(3); },
     {"Process_1:UnlockLevel_Day:3"}},
    {"UnlockDayNotForAnOldPlayer", NewPlayer(false), [](GAEvent& e, auto&) { e.ProcessUnlockLevelDay(3); }, {}},

    {"LoginDayTwoIsNotReported", nullptr, [](GAEvent& e, auto&) { e.EventLogin(2); }, {}},
    {"LoginDayNinety", nullptr, [](GAEvent& e, auto&) { e.EventLogin(90); }, {"event_login_90"}},
    {"LoginDayOneHundredTwenty", nullptr, [](GAEvent& e, auto&) { e.EventLogin(120); }, {"event_login_120"}},

    {"HardModeDayTimeFirstStart", nullptr, [](GAEvent& e, auto&) { e.HardModeDayTime(1); },
     {"Process_1: HardModeDayTime:1001"}},
    {"DayGameTimeClassic", [](GameDataManager& d) { d.m_NormalMaxGameTimes = 4; },
     [](GAEvent& e, auto&) { e.DayGameTime(kClassic); }, {"Process_1:DayGameTime:1004"}},
    {"DayGameTimeHard", [](GameDataManager& d) { d.m_HardMaxGameTimes = 2; },
     [](GAEvent& e, auto&) { e.DayGameTime(kHard); }, {"Process_1:HardModeFinish:1002"}},
    {"DayGameTimeLevelsIsAnError", nullptr, [](GAEvent& e, auto&) { e.DayGameTime(kLevels); },
     {"error: GAEvent.DayGameTime error strTemp", ""}},

    {"VideoOpen", nullptr, [](GAEvent& e, auto&) { e.Video_Open(1, 1); }, {"ADS:Day:1001:Open:10001"}},
    {"VideoContinue", nullptr, [](GAEvent& e, auto&) { e.Video_Continue(3, 2); }, {"Video:Day:1003:Continue:10002"}},
    {"VideoResumePauseBigEndMiddle", nullptr,
     [](GAEvent& e, auto&) {
       // Each call gets its own pair of numbers, so swapped arguments or a line under the wrong
       // event name would show.
       e.Video_Resume(0, 1);
       e.Video_Pause(2, 3);
       e.Video_BigEnd(4, 5);
       e.Video_Middle(6, 7);
     },
     {"ADS:Day:1000:Resume:10001", "ADS:Day:1002:Pause:10003", "ADS:Day:1004:BigEnd:10005",
      "ADS:Day:1006:Middle:10007"}},

    {"MiddleAfter2048", nullptr,
     [](GAEvent& e, auto&) {
       // Middle_All leaves the merge number pending and writes the line marked (all). The first
       // Middle writes the matching line and sets the number back to zero, so the second has
       // nothing to report.
       e.Middle_All(2048);
       e.Middle();
       e.Middle();  // accounted for once
     },
     {"Ads_03:Middle(all)", "Ads_03:Middle"}},
    {"MiddleAfter4096", nullptr,
     [](GAEvent& e, auto&) {
       e.Middle_All(4096);
       e.Middle();
     },
     {"Ads_03:Middle2(all)", "Ads_03:Middle2"}},
    {"Middle8192IsKeptSilently", nullptr,
     [](GAEvent& e, auto&) {
       // Neither call has a line for 8192, and Middle does not use the number up, so it is still
       // pending at the end.
       e.Middle_All(8192);
       e.Middle();
     },
     {},
     8192},
    {"MiddleWithoutAchievement", nullptr, [](GAEvent& e, auto&) { e.Middle(); }, {}},

    {"SecondClassicStart", InMode(kClassic),
     [](GAEvent& e, auto&) {
       // The number after OneGame grows with each classic start of the same run.
       e.GameStart();
       e.GameStart();
     },
     {"Button_2:Start", "ContinuousPlay_1:OneGame:1", "Button_2:Start", "ContinuousPlay_1:OneGame:2"}},
    {"HardStartsAreNotCounted", nullptr,
     [](GAEvent& e, auto&) {
       // A hard start writes only its button line, so the classic start after it is still the
       // first one.
       e.GameStartHard();
       e.GameStart();
     },
     {"Button_2:HardMode", "Button_2:Start", "ContinuousPlay_1:OneGame:1"}},

    {"MilestonesOffsetTheirCount", nullptr,
     [](GAEvent& e, auto&) {
       // Counts are added to 1000, so 3 prints as 1003.
       e.Process2048(1);
       e.Process4096(2);
       e.Process8192(3);
     },
     {"Process_1:2048:1001", "Process_1:4096:1002", "Process_1:8192:1003"}},
    {"NumberedEvents", nullptr,
     [](GAEvent& e, auto&) {
       // Unlike the milestones above, these numbers print as they are, without an offset.
       e.Game_ClikSkin(3);
       e.BuySkin(5);
       e.ProcessSuccessGame(12);
     },
     {"Button_2:Shop_3", "Shop: 5", "Process_1:SuccessGame:12"}},
    {"ScoresAreNotPrinted", nullptr,
     [](GAEvent& e, auto&) {
       e.SubmitScore(1234);
       e.Share(1234);
     },
     {"SubmitScore", "Share:"}},
};

TEST_P(GAEventLines, LogsExactlyTheseLines) {
  const EventCase& c = GetParam();
  // Rows given nullptr hold an empty std::function, and calling one would throw.
  if (c.given) c.given(*data_);
  // Anything logged while the fixture was built or the data was set must not count towards the
  // row's lines.
  engine_.log.ClearCaptured();
  c.call(*events_, *this);
  EXPECT_EQ(TakeLines(), c.lines);
  // Checked for every row, so an event that disturbs the pending merge number fails even when its
  // lines are right.
  EXPECT_EQ(events_->m_FirstMergeNum, c.firstMergeNumAfter);
}

// The row names become part of the test names, so they must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Analytics, GAEventLines, ::testing::ValuesIn(kEventCases),
                         [](const ::testing::TestParamInfo<EventCase>& row) { return row.param.name; });

// The events without numbers: each writes its one fixed line.
TEST_F(GAEventFixture, FixedEventsWriteTheirLines) {
  struct Fixed {
    void (GAEvent::*event)();
    const char* line;
  };
  const Fixed cases[] = {
      {&GAEvent::GameMail, "Button_2:Mail"},
      {&GAEvent::GameWatchHomeIncome, "Button_2:Income"},
      {&GAEvent::GameWatchOverIncome, "Button_2:End_Income"},
      {&GAEvent::GameShop, "Button_2:Shop"},
      {&GAEvent::GameRank, "Button_2:Rank"},
      {&GAEvent::GameMenu, "Button_2:Menu"},
      {&GAEvent::GameShock, "Button_2:Shock"},
      {&GAEvent::GameSound, "Button_2:Sound"},
      {&GAEvent::Game_Stop, "Button_2:Game_Stop"},
      {&GAEvent::Game_Help, "Button_2:Game_Help"},
      {&GAEvent::Game_HomeLevel, "Button_2:LEVEL"},
      {&GAEvent::Game_OverLevel, "Button_2:End_LEVEL"},
      {&GAEvent::Stop_continue, "Button_2:Stop_continue"},
      {&GAEvent::Stop_restart, "Button_2:Stop_restart"},
      {&GAEvent::Stop_BackToMenu, "Button_2:Stop_BackToMain"},
      {&GAEvent::Stop_Rank, "Button_2:Stop_Rank"},
      {&GAEvent::Pop_Continue, "Button_2:Pop_Continue"},
      {&GAEvent::Pop_NewGame, "Button_2:Pop_NewGame"},
      {&GAEvent::Pop_BackToMenu, "Button_2:Pop_BackToMenu"},
      {&GAEvent::Pop_Continue_Resume, "Button_2:Pop_Continue(Resume)"},
      {&GAEvent::Pop_NewGame_Resume, "Button_2:Pop_NewGame(Resume)"},
      {&GAEvent::Pop_BackToMenu_Resume, "Button_2:Pop_BackToMenu(Resume)"},
      {&GAEvent::Continueing_Video, "Button_2:Continuing_Video"},
      {&GAEvent::Continueing_Skip, "Button_2:Continuing_Skip"},
      {&GAEvent::End_Restart, "Button_2:End_Restart"},
      {&GAEvent::End_BackToMenu, "Button_2:End_BackToMenu"},
      {&GAEvent::End_Shop, "Button_2:End_Shop"},
      {&GAEvent::End_Share, "Button_2:End_Share"},
      {&GAEvent::End_Menu, "Button_2:End_Menu"},
      {&GAEvent::Process_Open, "Process_1:Open"},
      {&GAEvent::Process_FirstTouch, "Process_1:FirstTouch"},
      {&GAEvent::Process_FirstShoot, "Process_1:FirstShoot"},
      {&GAEvent::Process_Cover, "Process_1:Cover"},
      {&GAEvent::ProcessUnlockLevel, "Process_1:UnlockLevel"},
      {&GAEvent::Ads_Open_All, "Ads_03:Open(all)"},
      {&GAEvent::Ads_Resume_All, "Ads_03:Resume(all)"},
      {&GAEvent::Ads_Pause_ALL, "Ads_03:Pause(all)"},
      {&GAEvent::Ads_BigEnd_All, "Ads_03:BigEnd(all)"},
      {&GAEvent::Ads_NO_ALL, "Ads_03:No_Ads"},
      {&GAEvent::ResumeO, "Ads_03:Resume(O)"},
      {&GAEvent::Open, "Ads_03:Open"},
      {&GAEvent::Resume, "Ads_03:Resume"},
      {&GAEvent::Pause, "Ads_03:Pause"},
      {&GAEvent::BigEnd, "Ads_03:BigEnd"},
      {&GAEvent::Continue, "Ads_03:Continue"},
      {&GAEvent::ContinuePIC, "Ads_03:Continue(PIC)"},
      {&GAEvent::Ads_Income, "Ads_03:Income"},
      {&GAEvent::Ads_IncomeAll, "Ads_03:Income(all)"},
      {&GAEvent::EmailTo, "EmailTo"},
      {&GAEvent::DayTwoADEvent, "2thday_3rv_completed"},
  };
  engine_.log.ClearCaptured();
  // The events run one after another on the same component, and TakeLines empties the log each
  // time, so a missing, doubled or extra line fails under the trace of the event that caused it.
  for (const Fixed& c : cases) {
    SCOPED_TRACE(c.line);
    (events_->*c.event)();
    EXPECT_EQ(TakeLines(), std::vector<std::string>{c.line});
  }
}

TEST_F(GAEventFixture, ANewAppStartCountsClassicGamesFromOneAgain) {
  // Two starts bring the count to 2; a count that survived the restart would print 3 below.
  events_->GameStart();
  events_->GameStart();
  // Quit and start the app anew: the scene goes, and with it the singleton.
  scene_.reset();
  // The old scene has to go in a step of its own: in a bare assignment the new scene would be
  // built while the old one still existed. The engine and its log stay.
  scene_ = std::make_unique<qv::Scene>(engine_);
  // No component was added to the new scene, yet Instance must still return one. events_ belonged
  // to the old scene, so the test goes on with this pointer.
  GAEvent* restarted = GAEvent::Instance();
  ASSERT_NE(restarted, nullptr);
  engine_.log.ClearCaptured();
  restarted->GameStart();
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{"Button_2:Start", "ContinuousPlay_1:OneGame:1"}));
}

TEST_F(GAEventFixture, TheDateIsTheWallClockInUtcAndNothingWithoutAScene) {
  // The last second of a year: a clock even slightly ahead of UTC would change the year, month and
  // day.
  engine_.wallClock.Pin(1704067199);  // 2023-12-31 23:59:59 UTC
  const std::optional<qv::DateTime> now = GAEvent::GetUTC();
  ASSERT_TRUE(now.has_value());
  EXPECT_EQ(now->year, 2023);
  EXPECT_EQ(now->month, 12);
  EXPECT_EQ(now->day, 31);
  EXPECT_EQ(now->hour, 23);
  EXPECT_EQ(now->minute, 59);
  EXPECT_EQ(now->second, 59);
  // With the scene gone the result is an empty optional, even though the wall clock is still
  // pinned.
  scene_.reset();
  EXPECT_FALSE(GAEvent::GetUTC().has_value());
}

}  // namespace
