// Loading and saving the player's data. The coins, skins and days live in
// GameDataEconomy.cpp, the modes and levels in GameDataModes.cpp.
#include "data/GameDataManager.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/DebugManager.h"
#include "data/ClassicWeights.h"
#include "data/Counter.h"
#include "data/GameLevelManger.h"
#include "data/GameMode.h"
#include "data/SnapshotText.h"
#include "platform/Engine.h"
#include "platform/device/Device.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/text/OneLine.h"
#include "skins/ConfigeManager.h"

using namespace StoredKeys;

namespace {

constexpr int kKeepGame = 0;

void LogError(const std::string& text) { DebugManager::Instance()->LogError("GameDataManager." + text); }

// A stored count of coins or points; one below 0 counts none (with an error line).
int StoredAmount(const qv::PreferenceStore& prefs, std::string_view key, int fallback) {
  const int amount = prefs.GetInt(key, fallback);
  if (amount >= 0) return amount;
  LogError("Load " + std::string(key) + " " + std::to_string(amount) + " is below 0; 0 is used");
  return 0;
}

}  // namespace

// The choice is made on each call, so a store must be given to UseStore before Init for the load
// to read from it.
qv::PreferenceStore& GameDataManager::Prefs() const { return m_Store ? *m_Store : engine().prefs(); }

// The field changes together with the key because WriteCounters writes the fields back at every
// save: a key changed alone would be overwritten with the old value.
void GameDataManager::StoreSwitchAtOnce(bool& field, std::string_view key, bool on) {
  field = on;
  StoreIntAtOnce(key, on ? 1 : 0);
}

void GameDataManager::StoreIntAtOnce(std::string_view key, int value) const {
  qv::PreferenceStore& prefs = Prefs();
  prefs.SetInt(key, value);
  prefs.Save();
}

void GameDataManager::Init() {
  m_SkinListState.clear();
  for (const SkinInfo& skin : ConfigeManager::Instance()->Config()) {
    // Load only turns existing entries to owned, so the map must be filled before it runs. If the
    // catalogue lists a type twice, emplace keeps the first entry.
    m_SkinListState.emplace(skin.m_Type, skin.m_Price == 0);
  }
  Load();
}

void GameDataManager::Load() {
  m_BricksInfo.clear();
  // The order matters: the selected skin is checked against the owned ones, and the daily check
  // compares the dates LoadProgress has read. Run before LoadProgress, the check's resets would be
  // overwritten by the stored counters.
  LoadOwnedSkins();
  LoadSelectedSkin();
  LoadProgress();
  refreshDataEveryday();
  // The flag is 0 when RefreshDay has just cleared it for a new day or nothing is stored yet. It
  // becomes 1 below whether or not a report could be sent, and WriteCounters stores it, so a later
  // load on the same day skips the report.
  if (m_GALoginState == 0) {
    const int day = GameDay();
    if (m_ReportLoginDay) {
      m_ReportLoginDay(day);
    } else {
      LogError("Load no login report is installed: login day " + std::to_string(day) + " goes unreported");
    }
    m_GALoginState = 1;
  }

  const qv::PreferenceStore& prefs = Prefs();
  m_Money = StoredAmount(prefs, C_MONEY, IsCheating ? CheatingMoney : 0);
  m_getMoney = StoredAmount(prefs, C_GETMONEY, 0);
  m_Audio = prefs.GetInt(C_AUDIO, 1) == 1;
  m_PhoneShake = prefs.GetInt(C_PHONESHAKE, 1) == 1;
  // A fresh install follows the desktop's wish; after that the stored switch.
  m_ReduceMotion = prefs.HasKey(C_REDUCEMOTION) ? prefs.GetInt(C_REDUCEMOTION, 0) == 1
                                                 : engine().device().PrefersReducedMotion();
  m_Grade = prefs.GetInt(C_GRADE, 0) == 1;
  m_GradeTimer = prefs.GetInt(C_GRADETIMERNEW, 0);
  m_AD = prefs.GetInt(C_AD, 1) == 1;
  engine().log.Info(std::string("this.m_AD = ") + (m_AD ? "True" : "False"));

  LoadDescent();
  LoadSnapshot();
  // Level mode replaces these with its level's weights in RestoreStoredLevel.
  InstallClassicWeights();
}

void GameDataManager::LoadOwnedSkins() {
  for (SkinType type : ParseOwnedSkins(Prefs().GetString(C_UNLOCKSKIN, ""))) {
    // A stored skin the catalogue lacks has no entry and is passed over; the next save then drops
    // it from the list. No entry is ever turned to false here, so free skins stay owned whatever
    // the text says.
    if (auto owned = m_SkinListState.find(type); owned != m_SkinListState.end()) owned->second = true;
  }
}

void GameDataManager::LoadSelectedSkin() {
  const std::string name = Prefs().GetString(C_USESKIN, SkinTypeName(SkinType::Wooden));
  const auto type = SkinTypeFromName(name);
  if (type && SkinState(*type)) {
    m_UseSkinType = *type;
    return;
  }
  m_UseSkinType = SkinType::Wooden;
  // With no stored choice the name is just the Wooden default, so the error line is kept for a
  // stored choice that had to be given up.
  if (Prefs().HasKey(C_USESKIN)) {
    LogError("Load the selected skin \"" + qv::OneLine(name) + "\" is unknown or not owned; Wooden is used");
  }
}

void GameDataManager::LoadProgress() {
  const qv::PreferenceStore& prefs = Prefs();
  m_NewGamer = prefs.GetInt(C_NEWGAMER, 0) == 1;
  m_GamingTime = prefs.GetFloat(C_GAMINGTIME, 0);
  if (!std::isfinite(m_GamingTime)) {
    LogError("Load GAMINGTIME " + std::to_string(m_GamingTime) + " is no time on the clock; 0 is used");
    m_GamingTime = 0;
  }
  m_GameMode = prefs.GetInt(C_GAMEMODE, 0);
  if (m_GameMode < 0 || m_GameMode > 2) {
    LogError("Load GAMEMODE " + std::to_string(m_GameMode) + " is no game mode; classic is used");
    m_GameMode = 0;
  }
  // The top of the range is the level table's, known in RestoreStoredLevel.
  m_GameLevel = prefs.GetInt(C_GAMELEVEL, 1);
  if (m_GameLevel < 1) {
    LogError("Load GAMELEVEL " + std::to_string(m_GameLevel) + " is below the first level; level 1 is used");
    m_GameLevel = 1;
  }
  m_LevelUnlock = prefs.GetInt(C_HARDUNLOCK, 1);
  m_isOpenAchieve = prefs.GetInt(C_ISOPENACHIEVE, 0);
  // The best score may sit under either key, and the higher one wins. Saves write C_MAXSCORE
  // alone, so a legacy value left in the store can't lower the score later.
  m_MaxScore = std::max(prefs.GetInt(C_MAXSCORE, 0), prefs.GetInt(C_MAXSCORE_LEGACY, 0));
  m_Score = StoredAmount(prefs, C_SCORE, 0);
  m_Course = prefs.GetInt(C_COURSE, 0) == 1;
  m_LevelCourse = prefs.GetInt(C_LEVELCOURSE, 0);
  m_WatchAdGetMoneyTimes = prefs.GetInt(C_WATCHADTIMES, 10);
  m_LevelCourseStep = prefs.GetInt(C_LEVELCOURSESTEP, 0);
  m_Day = prefs.GetInt(C_DAY, 0);
  m_NormalMaxGameTimes = prefs.GetInt(C_NORMALMAXGAMETIMES, 0);
  m_HardMaxGameTimes = prefs.GetInt(C_HARDMAXGAMETIMES, 0);
  m_HardStartTimes = prefs.GetInt(C_HARDSTARTTIMES, 0);
  m_process2048 = prefs.GetInt(C_PROCESS_2048, 0);
  m_process4096 = prefs.GetInt(C_PROCESS_4096, 0);
  m_process8192 = prefs.GetInt(C_PROCESS_8192, 0);
  m_process_cover = prefs.GetInt(C_PROCESS_COVER, 0) == 1;
  m_VideoTime = prefs.GetInt(C_DAYTWOSEND, 0);
  m_GALoginState = prefs.GetInt(C_GALOGINSTATE, 0);
  m_GameDay = prefs.GetInt(C_GAMEDAY, 0);
  m_BoolContineGame = prefs.GetInt(C_BOOLCONTINUEGAME, 0);
  m_ContinueVideo = prefs.GetInt(C_ONTINUEVIDEO, 0);
  m_BigEndVideo = prefs.GetInt(C_BIGENDVIDEO, 0);
  m_ResumVideo = prefs.GetInt(C_RESUMEVIDEO, 0);
  m_PauseVideo = prefs.GetInt(C_PAUSEVIDEO, 0);
  m_OpenVideo = prefs.GetInt(C_OPENVIDEO, 0);
  m_ProcessOpen = prefs.GetInt(C_PROCESSOPEN, 0);
  m_ProcessFirstShoot = prefs.GetInt(C_PROCESSFIRSTSHOOT, 0);
  m_isFirstTouch = prefs.GetInt(C_FIRSTTOUCH, 0);
}

void GameDataManager::LoadDescent() {
  const qv::PreferenceStore& prefs = Prefs();
  // A missing key gives the default speed, which passes the check below without an error line.
  // With the header's defaults the limit is 2.4 * 1.8, about 4.32: a stored 3.6 is kept, while 5
  // or 0 falls back to 2.4. NaN needs the isfinite test because it compares false with every
  // bound.
  m_DownSpeed = prefs.GetFloat(C_DOWNSPEED, m_DownSpeedDef);
  // No game creeps faster than the fastest level.
  if (!std::isfinite(m_DownSpeed) || m_DownSpeed <= 0 || m_DownSpeed > m_DownSpeedDef * SpeedChangeScale2) {
    LogError("Load DOWNSPEED " + std::to_string(m_DownSpeed) + " is no speed; the default is used");
    m_DownSpeed = m_DownSpeedDef;
  }
  m_CombineValue = m_CombineValueDef;
  m_HitValue = m_HitValueDef;
  m_DownValue = prefs.GetFloat(C_DOWNVALUE, 0);
  // As with the speed, NaN would slip past the comparison alone. An offset of 0 is valid, unlike a
  // speed of 0.
  if (!std::isfinite(m_DownValue) || m_DownValue < 0) {
    LogError("Load DOWNVALUE " + std::to_string(m_DownValue) + " is no scroll offset; 0 is used");
    m_DownValue = 0;
  }
}

void GameDataManager::LoadSnapshot() {
  const qv::PreferenceStore& prefs = Prefs();
  m_BrickCount = prefs.GetInt(C_BRICKCOUNT, 0);
  // The count decides whether a board exists at all; at 0 or below the column and counter texts
  // are not even read.
  if (m_BrickCount <= 0) return;

  // Everything is parsed into locals and reaches the fields only once all texts have proved
  // readable. A damaged text therefore can't leave half a board: m_BricksInfo stays empty, as Load
  // cleared it, and m_BrickCount drops to 0.
  std::map<int, std::vector<int>> columns;
  for (int column = 0; column < static_cast<int>(C_BRICKCOLUMNS.size()); ++column) {
    const std::string text = prefs.GetString(C_BRICKCOLUMNS[column], "");
    const auto values = ParseColumn(text);
    if (!values) {
      LogError("Load column " + std::to_string(column) + " text \"" + qv::OneLine(text) +
               "\" is damaged; the stored board is dropped");
      m_BrickCount = 0;
      return;
    }
    // A column without blocks gets no entry in m_BricksInfo, whereas BoardSnapshot holds an empty
    // list for it. Code that reads the loaded map must expect absent columns.
    if (!values->empty()) columns[column] = *values;
  }
  const std::string counters = prefs.GetString(C_BRICKNUMDIC, "");
  auto merged = ParseMergeCounts(counters);
  if (!merged) {
    LogError("Load BRICKNUMDIC text \"" + qv::OneLine(counters) + "\" is damaged; the stored board is dropped");
    m_BrickCount = 0;
    return;
  }
  m_BricksInfo = std::move(columns);
  // Counters are merged in one by one, so a block value the text does not name keeps whatever
  // m_BrickNumDic already held.
  for (const auto& [value, count] : *merged) m_BrickNumDic[value] = count;
}

void GameDataManager::SaveDataForGameOver(int score, int state, bool continueGame, const BoardSnapshot& board) {
  WriteSave(score, state, continueGame, board);
  Prefs().Save();
}

void GameDataManager::SaveSettledBoard(int score, bool continueGame, const BoardSnapshot& board) {
  WriteSave(score, kKeepGame, continueGame, board);
  Prefs().SaveWithoutSync();
}

// Sets the keys and updates the matching fields but commits nothing; the two callers differ in how
// they commit. They rely on this to keep the whole save in one batch.
void GameDataManager::WriteSave(int score, int state, bool continueGame, const BoardSnapshot& board) {
  qv::PreferenceStore& prefs = Prefs();
  m_BoolContineGame = continueGame ? 1 : 0;
  // An ended game can't be continued, so the flag falls to 0 whatever was passed in. The argument
  // still matters: only with continueGame false does the game count as played. A hard game then
  // raises m_HardMaxGameTimes and m_GradeTimer by one each, while a level game raises m_GradeTimer
  // alone.
  if (state != kKeepGame) {
    m_BoolContineGame = 0;
    if (!continueGame) {
      if (m_GameMode == kHardMode) m_HardMaxGameTimes = SaturatingAdd(m_HardMaxGameTimes, 1);
      if (m_GameMode == kClassicMode) m_NormalMaxGameTimes = SaturatingAdd(m_NormalMaxGameTimes, 1);
      m_GradeTimer = SaturatingAdd(m_GradeTimer, 1);
    }
  }
  prefs.SetInt(C_BOOLCONTINUEGAME, m_BoolContineGame);
  // An ended game leaves a running score of 0, but its final score still goes into the best score
  // below.
  m_Score = state == kKeepGame ? score : 0;
  prefs.SetInt(C_SCORE, m_Score);
  m_MaxScore = std::max(score, m_MaxScore);
  prefs.SetInt(C_MAXSCORE, m_MaxScore);
  // GAMEDAY, when the check sets it, is written below with the rest.
  RefreshDay();
  // Has to follow the daily check: a save made after midnight then stores the reset counters
  // together with the new m_Day.
  WriteCounters();

  // saveGamingMap adds to this count column by column. Without the reset each save would pile the
  // board's blocks on top of the previous total.
  m_BrickCount = 0;
  if (state == kKeepGame) {
    WriteBoardSnapshot(board);
  } else {
    ClearBoardSnapshot();
  }
  // Both branches above set m_LevelCourseStep, so an earlier write would store the value of the
  // save before.
  prefs.SetInt(C_LEVELCOURSESTEP, m_LevelCourseStep);
}

// Switches already stored at once are written again here from their fields, so a field must never
// lag behind its key. C_COURSE, C_NEWGAMER and C_FIRSTTOUCH are left out, since their setters
// commit them.
void GameDataManager::WriteCounters() const {
  qv::PreferenceStore& prefs = Prefs();
  prefs.SetInt(C_ONTINUEVIDEO, m_ContinueVideo);
  prefs.SetInt(C_BIGENDVIDEO, m_BigEndVideo);
  prefs.SetInt(C_RESUMEVIDEO, m_ResumVideo);
  prefs.SetInt(C_PAUSEVIDEO, m_PauseVideo);
  prefs.SetInt(C_OPENVIDEO, m_OpenVideo);
  prefs.SetInt(C_GALOGINSTATE, m_GALoginState);
  prefs.SetInt(C_NORMALMAXGAMETIMES, m_NormalMaxGameTimes);
  prefs.SetInt(C_HARDMAXGAMETIMES, m_HardMaxGameTimes);
  prefs.SetInt(C_HARDSTARTTIMES, m_HardStartTimes);
  prefs.SetInt(C_DAY, m_Day);
  prefs.SetInt(C_MONEY, m_Money);
  prefs.SetInt(C_GRADE, m_Grade ? 1 : 0);
  prefs.SetInt(C_GRADETIMERNEW, m_GradeTimer);
  prefs.SetInt(C_AD, m_AD ? 1 : 0);
  prefs.SetInt(C_AUDIO, m_Audio ? 1 : 0);
  prefs.SetInt(C_PHONESHAKE, m_PhoneShake ? 1 : 0);
  prefs.SetInt(C_REDUCEMOTION, m_ReduceMotion ? 1 : 0);
  prefs.SetString(C_USESKIN, SkinTypeName(m_UseSkinType));
  prefs.SetInt(C_PROCESSOPEN, m_ProcessOpen);
  prefs.SetInt(C_PROCESSFIRSTSHOOT, m_ProcessFirstShoot);
  prefs.SetInt(C_PROCESS_2048, m_process2048);
  prefs.SetInt(C_PROCESS_4096, m_process4096);
  prefs.SetInt(C_PROCESS_8192, m_process8192);
  prefs.SetInt(C_PROCESS_COVER, m_process_cover ? 1 : 0);
  prefs.SetInt(C_GAMEDAY, m_GameDay);
  prefs.SetInt(C_DAYTWOSEND, m_VideoTime);
  prefs.SetString(C_UNLOCKSKIN, OwnedSkinsText());
}

std::string GameDataManager::OwnedSkinsText() const {
  std::vector<SkinType> owned;
  for (const SkinInfo& skin : ConfigeManager::Instance()->Config()) {
    const auto state = m_SkinListState.find(skin.m_Type);
    // Walking the catalogue instead of the map gives the catalogue order, and this check keeps a
    // type listed twice from being stored twice.
    const bool firstOfType = std::find(owned.begin(), owned.end(), skin.m_Type) == owned.end();
    if (state != m_SkinListState.end() && state->second && firstOfType) owned.push_back(skin.m_Type);
  }
  return FormatOwnedSkins(owned);
}

void GameDataManager::WriteBoardSnapshot(const BoardSnapshot& board) {
  qv::PreferenceStore& prefs = Prefs();
  // Must come before C_BRICKCOUNT is written, because this call is what counts the blocks into
  // m_BrickCount.
  saveGamingMap(&board);
  saveGamingMergeNum(&board);
  prefs.SetInt(C_BRICKCOUNT, m_BrickCount);
  m_DownValue = board.downValue;
  prefs.SetFloat(C_DOWNVALUE, m_DownValue);
  prefs.SetFloat(C_DOWNSPEED, m_DownSpeed);
  prefs.SetInt(C_ISOPENACHIEVE, m_isOpenAchieve);
  prefs.SetInt(C_GETMONEY, m_getMoney);
  m_GamingTime = board.gameTime;
  prefs.SetFloat(C_GAMINGTIME, m_GamingTime);
  // The stored step is one behind the running one, with 0 as the floor: a process of 3 is kept as
  // 2, and both 1 and 0 as 0.
  const int step = GameLevelManger::Instance()->m_courseProcess;
  m_LevelCourseStep = step > 0 ? step - 1 : 0;
}

void GameDataManager::ClearBoardSnapshot() {
  qv::PreferenceStore& prefs = Prefs();
  saveGamingMap(nullptr);
  saveGamingMergeNum(nullptr);
  prefs.SetFloat(C_GAMINGTIME, 0);
  prefs.SetInt(C_BRICKCOUNT, 0);
  m_DownValue = 0;
  prefs.SetFloat(C_DOWNVALUE, m_DownValue);
  // The field goes back to the default along with its key, so the next game does not start with a
  // speed raised in this one.
  m_DownSpeed = m_DownSpeedDef;
  prefs.SetFloat(C_DOWNSPEED, m_DownSpeed);
  m_isOpenAchieve = 0;
  // Only the game's tally is cleared. CollectMoney has already put the same coins into m_Money, so
  // the player keeps them.
  m_getMoney = 0;
  prefs.SetInt(C_ISOPENACHIEVE, m_isOpenAchieve);
  prefs.SetInt(C_GETMONEY, m_getMoney);
  m_LevelCourseStep = 0;
}

void GameDataManager::saveGamingMap(const BoardSnapshot* board) {
  qv::PreferenceStore& prefs = Prefs();
  // No board is treated as a board with no columns, so one loop serves both cases and deletes
  // every column key. Being static, the empty map outlives the reference bound to it.
  static const std::map<int, std::vector<int>> kNoColumns;
  const std::map<int, std::vector<int>>& columns = board ? board->columns : kNoColumns;
  for (int column = 0; column < static_cast<int>(C_BRICKCOLUMNS.size()); ++column) {
    const auto found = columns.find(column);
    if (found == columns.end()) {
      prefs.DeleteKey(C_BRICKCOLUMNS[column]);
      continue;
    }
    prefs.SetString(C_BRICKCOLUMNS[column], FormatColumn(found->second));
    // Columns of 3, 0 and 2 blocks bring the count to 5. A board with no block at all ends at 0,
    // which LoadSnapshot takes as no stored board.
    m_BrickCount += static_cast<int>(found->second.size());
  }
}

void GameDataManager::saveGamingMergeNum(const BoardSnapshot* board) {
  const std::vector<int> values = MergeCounterValues();
  if (!board) {
    for (int value : values) m_BrickNumDic[value] = 0;
  } else {
    const std::map<int, int>& counters = board->mergeCounters;
    for (int value : values) {
      const auto found = counters.find(value);
      if (found == counters.end()) {
        DebugManager::Instance()->LogError("GameDataManager.saveGamingMergeNum dic has not key" + std::to_string(value));
        // Leaving here skips the SetString below, which is what keeps the stored counters as they
        // were. The rest of the save still goes on.
        return;
      }
      m_BrickNumDic[value] = found->second;
    }
  }
  Prefs().SetString(C_BRICKNUMDIC, FormatMergeCounts(m_BrickNumDic));
}

// The fields keep their values, so a save after this writes many of them back. Load alone would
// leave bought skins marked as owned, because it never turns an entry to false; Init rebuilds that
// map first.
void GameDataManager::Clear() {
  qv::PreferenceStore& prefs = Prefs();
  prefs.DeleteAll();
  prefs.Save();
}

void GameDataManager::CompleteCourse() {
  m_Course = true;
  StoreIntAtOnce(C_COURSE, 1);
}

void GameDataManager::SetNewGamer(bool newGamer) {
  m_NewGamer = newGamer;
  StoreIntAtOnce(C_NEWGAMER, newGamer ? 1 : 0);
}

void GameDataManager::AudioState(bool state) { StoreSwitchAtOnce(m_Audio, C_AUDIO, state); }

void GameDataManager::GradeState(bool graded) { StoreSwitchAtOnce(m_Grade, C_GRADE, graded); }

void GameDataManager::PhoneShakeState(bool state) { StoreSwitchAtOnce(m_PhoneShake, C_PHONESHAKE, state); }

void GameDataManager::ReduceMotionState(bool state) { StoreSwitchAtOnce(m_ReduceMotion, C_REDUCEMOTION, state); }

void GameDataManager::GAOpen() {
  // WriteCounters writes this field at every save, so it has to be set along with the key, or the
  // next save would put the old value back.
  m_ProcessOpen = 1;
  StoreIntAtOnce(C_PROCESSOPEN, 1);
}

void GameDataManager::GAFirstShoot() {
  m_ProcessFirstShoot = 1;
  StoreIntAtOnce(C_PROCESSFIRSTSHOOT, 1);
}

void GameDataManager::GAFirstTouch() {
  m_isFirstTouch = 1;
  StoreIntAtOnce(C_FIRSTTOUCH, 1);
}

// The whole list is replaced, so weights left from a level do not mix with the classic ones.
void GameDataManager::InstallClassicWeights() { m_ValueList = ClassicValueWeights(); }
