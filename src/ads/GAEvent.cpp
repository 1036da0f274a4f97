/*
 * Turns game, progress and ad events into text lines and passes them to the log through Send. Most
 * methods only name their line; others first check the player data for the mode or for a new
 * player, and drop the event if there is none. Two pairs share state: StartGameTime sets the start
 * that EveryGameTime measures from, and Middle_All stores the number that Middle later reports and
 * clears. Counters and ranges are shifted by fixed offsets or put into buckets before they are
 * printed.
 */
#include "ads/GAEvent.h"

#include <cstdint>

#include "ads/AnalyticsText.h"
#include "core/DebugManager.h"
#include "data/GameDataManager.h"
#include "data/GameMode.h"
#include "platform/Engine.h"
#include "platform/scene/Scene.h"

namespace {

// The reported counters are offset so that they sort as text.
std::string WithOffset(int value, int64_t offset) { return std::to_string(static_cast<int64_t>(value) + offset); }

// Callers must test the result: null means the error is already logged and the event is to be
// skipped.
const GameDataManager* PlayerData() {
  const GameDataManager* data = GameDataManager::Instance();
  if (!data) DebugManager::Instance()->LogError("GAEvent: no player data, event dropped");
  return data;
}

}  // namespace

std::optional<qv::DateTime> GAEvent::GetUTC() {
  qv::Scene* scene = qv::Scene::Current();
  if (!scene) return std::nullopt;
  return scene->engine().wallClock.NowUtc();
}

// A float loses fine steps as the clock grows: beyond 65536 s, about 18 hours, neighbouring values
// lie 1/128 s apart. That is ample for delays and play times in whole seconds.
float GAEvent::EngineTime() {
  qv::Scene* scene = qv::Scene::Current();
  return scene ? static_cast<float>(scene->engine().clock.time()) : 0.0f;
}

// Without a default case, compilers that check enum switches can point out a kind added but not
// named here. The return after the switch covers values outside the enum.
const char* GAEvent::AdName(EAdName type) {
  switch (type) {
    case EAdName::unknow: return "unknow";
    case EAdName::open: return "open";
    case EAdName::resume: return "resume";
    case EAdName::pause: return "pause";
    case EAdName::end: return "end";
    case EAdName::test: return "test";
    case EAdName::overVideo: return "overVideo";
    case EAdName::doubleVideo: return "doubleVideo";
  }
  return "unknow";
}

// The single way out for the event lines of this file; error messages go to LogError directly.
void GAEvent::Send(const std::string& line) { DebugManager::Instance()->Log(line); }

void GAEvent::StartGameTime() { m_GameTime = EngineTime(); }

// Button events.

void GAEvent::GameStart() {
  StartGameTime();
  Send("Button_2:Start");
  // One start gives two lines, the button and the running count, which is raised before printing
  // and so begins at 1.
  OneGame();
}

// Does not call OneGame, so hard games leave the count of consecutive games unchanged.
void GAEvent::GameStartHard() {
  StartGameTime();
  Send("Button_2:HardMode");
}

void GAEvent::GameMail() { Send("Button_2:Mail"); }
void GAEvent::GameWatchHomeIncome() { Send("Button_2:Income"); }
void GAEvent::GameWatchOverIncome() { Send("Button_2:End_Income"); }
void GAEvent::GameShop() { Send("Button_2:Shop"); }
void GAEvent::GameRank() { Send("Button_2:Rank"); }
void GAEvent::GameMenu() { Send("Button_2:Menu"); }
void GAEvent::GameShock() { Send("Button_2:Shock"); }
void GAEvent::GameSound() { Send("Button_2:Sound"); }
void GAEvent::Game_Stop() { Send("Button_2:Game_Stop"); }
void GAEvent::Game_Help() { Send("Button_2:Game_Help"); }
void GAEvent::Game_ClikSkin(int index) { Send("Button_2:Shop_" + std::to_string(index)); }
void GAEvent::Game_HomeLevel() { Send("Button_2:LEVEL"); }
void GAEvent::Game_OverLevel() { Send("Button_2:End_LEVEL"); }
void GAEvent::Stop_continue() { Send("Button_2:Stop_continue"); }
void GAEvent::Stop_restart() { Send("Button_2:Stop_restart"); }
// The line says BackToMain where the method says BackToMenu; search the log for the former.
void GAEvent::Stop_BackToMenu() { Send("Button_2:Stop_BackToMain"); }
void GAEvent::Stop_Rank() { Send("Button_2:Stop_Rank"); }
void GAEvent::Pop_Continue() { Send("Button_2:Pop_Continue"); }
void GAEvent::Pop_NewGame() { Send("Button_2:Pop_NewGame"); }
void GAEvent::Pop_BackToMenu() { Send("Button_2:Pop_BackToMenu"); }
void GAEvent::Pop_Continue_Resume() { Send("Button_2:Pop_Continue(Resume)"); }
void GAEvent::Pop_NewGame_Resume() { Send("Button_2:Pop_NewGame(Resume)"); }
void GAEvent::Pop_BackToMenu_Resume() { Send("Button_2:Pop_BackToMenu(Resume)"); }
// The line spells Continuing, unlike the method name, and Continueing_Skip does the same.
void GAEvent::Continueing_Video() { Send("Button_2:Continuing_Video"); }
void GAEvent::Continueing_Skip() { Send("Button_2:Continuing_Skip"); }
void GAEvent::End_Restart() { Send("Button_2:End_Restart"); }
void GAEvent::End_BackToMenu() { Send("Button_2:End_BackToMenu"); }
void GAEvent::End_Shop() { Send("Button_2:End_Shop"); }
void GAEvent::End_Share() { Send("Button_2:End_Share"); }
void GAEvent::End_Menu() { Send("Button_2:End_Menu"); }

// Progress events.

void GAEvent::OneGame() { Send("ContinuousPlay_1:OneGame:" + std::to_string(++m_OneGameCount)); }
void GAEvent::Process_Open() { Send("Process_1:Open"); }
void GAEvent::Process_FirstTouch() { Send("Process_1:FirstTouch"); }
void GAEvent::Process_FirstShoot() { Send("Process_1:FirstShoot"); }
void GAEvent::Process_Cover() { Send("Process_1:Cover"); }
// A count of 3 prints as 1003. Text order matches number order while the sum keeps four digits, up
// to a count of 8999.
void GAEvent::Process2048(int t) { Send("Process_1:2048:" + WithOffset(t, 1000)); }
void GAEvent::Process4096(int t) { Send("Process_1:4096:" + WithOffset(t, 1000)); }
void GAEvent::Process8192(int t) { Send("Process_1:8192:" + WithOffset(t, 1000)); }
// The level is printed as it is, without the offset the neighbouring counters get.
void GAEvent::ProcessSuccessGame(int level) { Send("Process_1:SuccessGame:" + std::to_string(level)); }
void GAEvent::ProcessUnlockLevel() { Send("Process_1:UnlockLevel"); }

void GAEvent::ProcessUnlockLevelDay(int day) {
  const GameDataManager* data = PlayerData();
  // The null test must come first, as PlayerData may return nothing.
  if (data && data->m_NewGamer) Send("Process_1:UnlockLevel_Day:" + std::to_string(day));
}

void GAEvent::ProcessUnlockLevelGold(int goldNum) {
  const GameDataManager* data = PlayerData();
  // By the rule in AnalyticsText.h, 250 coins fall to 200 and print as 10200_10300.
  if (data && data->m_NewGamer) Send("Process_1:UnlockLevel_Gold:" + analytics::ToText(analytics::GoldBucket(goldNum)));
}

// The space after the colon is part of the reported text, so a search for the line must include
// it.
void GAEvent::HardModeDayTime(int time) { Send("Process_1: HardModeDayTime:" + WithOffset(time, 1000)); }

void GAEvent::DayGameTime(int mode) {
  // Checked before the player data is fetched, so an unknown mode gives an error and an empty line
  // even when there is no data.
  if (mode != kClassicMode && mode != kHardMode) {
    DebugManager::Instance()->LogError("GAEvent.DayGameTime error strTemp");
    Send("");
    return;
  }
  const GameDataManager* data = PlayerData();
  if (!data) return;
  if (mode == kClassicMode) {
    Send("Process_1:DayGameTime:" + WithOffset(data->m_NormalMaxGameTimes, 1000));
  } else {
    Send("Process_1:HardModeFinish:" + WithOffset(data->m_HardMaxGameTimes, 1000));
  }
}

void GAEvent::Score(int score) {
  const GameDataManager* data = PlayerData();
  if (data && data->m_GameMode == kClassicMode) {
    // By the header's rule a score of 1234 lies between 1000 and 2000 and prints as
    // 10001000_10002000.
    Send("Process_1:Score:" + analytics::ToText(analytics::ScoreBucket(score)));
  }
}

void GAEvent::EveryGameTime() {
  const GameDataManager* data = PlayerData();
  if (!data) return;
  // Needs StartGameTime at the start of each game; before the first such call m_GameTime is 0 and
  // this is the whole time since the app started.
  const double elapsed = static_cast<double>(EngineTime()) - static_cast<double>(m_GameTime);
  if (data->m_GameMode == kClassicMode) {
    // Steps of 5 s: by the header's rule, 12 s of play print as 10010_10015.
    Send("Process_1:EveryGameTime:" + analytics::ToText(analytics::PlayTimeBucket(elapsed, 5)));
  } else if (data->m_GameMode == kHardMode) {
    // Hard games use steps of a minute, so 130 s fall between 120 and 180 and print as
    // 10120_10180.
    Send("Process_1:HardModeTime:" + analytics::ToText(analytics::PlayTimeBucket(elapsed, 60)));
  } else {
    Send("");  // level games have no play-time report; the empty line is kept
  }
}

void GAEvent::EventLogin(int time) {
  // Other days are passed over without a line, so callers may report any day.
  if (analytics::IsReportedLoginDay(time)) Send("event_login_" + std::to_string(time));
}

// Ad opportunity events.

void GAEvent::Ads_Open_All() { Send("Ads_03:Open(all)"); }
void GAEvent::Ads_Resume_All() { Send("Ads_03:Resume(all)"); }
void GAEvent::Ads_Pause_ALL() { Send("Ads_03:Pause(all)"); }
void GAEvent::Ads_BigEnd_All() { Send("Ads_03:BigEnd(all)"); }

void GAEvent::Middle_All(int num) {
  // Stored for any number, even one that sends no line here; Middle later picks its own line by
  // it.
  m_FirstMergeNum = num;
  if (num == 2048) {
    Send("Ads_03:Middle(all)");
  } else if (num == 4096) {
    Send("Ads_03:Middle2(all)");
  }
}

void GAEvent::Ads_NO_ALL() { Send("Ads_03:No_Ads"); }
void GAEvent::ResumeO() { Send("Ads_03:Resume(O)"); }
void GAEvent::Open() { Send("Ads_03:Open"); }
void GAEvent::Resume() { Send("Ads_03:Resume"); }
void GAEvent::Pause() { Send("Ads_03:Pause"); }
void GAEvent::BigEnd() { Send("Ads_03:BigEnd"); }

void GAEvent::Middle() {
  if (m_FirstMergeNum == 2048) {
    Send("Ads_03:Middle");
  } else if (m_FirstMergeNum == 4096) {
    Send("Ads_03:Middle2");
  } else {
    // Without a pending 2048 or 4096 nothing is sent, and the stored number is left as it is.
    return;
  }
  // Cleared once reported, so a second call sends nothing until Middle_All stores a number again.
  m_FirstMergeNum = 0;
}

void GAEvent::Continue() { Send("Ads_03:Continue"); }
void GAEvent::ContinuePIC() { Send("Ads_03:Continue(PIC)"); }
void GAEvent::Ads_Income() { Send("Ads_03:Income"); }
void GAEvent::Ads_IncomeAll() { Send("Ads_03:Income(all)"); }

// Daily ad counters.

void GAEvent::Video_Continue(int day, int times) { Send(analytics::DailyCounterLine("Video:Day:", day, ":Continue:", times)); }
// By the header's rule, day 2 with 3 times prints as ADS:Day:1002:Open:10003.
void GAEvent::Video_Open(int day, int times) { Send(analytics::DailyCounterLine("ADS:Day:", day, ":Open:", times)); }
void GAEvent::Video_Resume(int day, int times) { Send(analytics::DailyCounterLine("ADS:Day:", day, ":Resume:", times)); }
void GAEvent::Video_Pause(int day, int times) { Send(analytics::DailyCounterLine("ADS:Day:", day, ":Pause:", times)); }
void GAEvent::Video_BigEnd(int day, int times) { Send(analytics::DailyCounterLine("ADS:Day:", day, ":BigEnd:", times)); }
void GAEvent::Video_Middle(int day, int times) { Send(analytics::DailyCounterLine("ADS:Day:", day, ":Middle:", times)); }

// Other events.

void GAEvent::BuySkin(int index) { Send("Shop: " + std::to_string(index)); }
void GAEvent::EmailTo() { Send("EmailTo"); }
// The score is accepted but not printed, so the log shows only that one was submitted.
void GAEvent::SubmitScore(int /*score*/) { Send("SubmitScore"); }
void GAEvent::Share(int /*score*/) { Send("Share:"); }
// A fixed text: the condition it names is not checked here, so the caller must decide when it
// holds.
void GAEvent::DayTwoADEvent() { Send("2thday_3rv_completed"); }
