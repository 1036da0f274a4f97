// Game modes, level progress and the hand-over of a prepared level.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "core/DebugManager.h"
#include "data/ClassicWeights.h"
#include "data/GameDataManager.h"
#include "data/GameLevelManger.h"
#include "data/GameMode.h"
#include "data/StoredKeys.h"
#include "platform/storage/PreferenceStore.h"

namespace {

// Keeps the player's mode, current level and unlocked level, and takes a prepared level into the
// fields the game runs on. The setters write their change to the preference store at once, while
// RestoreStoredLevel corrects a level number in memory only. RestoreStoredLevel has
// GameLevelManger prepare the stored level; InitCurLevelData copies weights, columns, time and
// speed from whatever is prepared there, so preparing must come first. Speed changes for a level
// go through SetDownSpeed, which can only raise it; GameModeInit puts it back to the default
// outside level mode.
void LogError(const std::string& text) { DebugManager::Instance()->LogError(text); }

// Level 1 is the default speed itself. A number outside 1 to 4 has no factor, and SetDownSpeed
// then leaves the speed alone.
std::optional<float> SpeedFactor(int speedLevel) {
  switch (speedLevel) {
    case 1: return 1.0f;
    case 2: return GameDataManager::SpeedChangeScale;
    case 3: return GameDataManager::SpeedChangeScale1;
    case 4: return GameDataManager::SpeedChangeScale2;
    default: return std::nullopt;
  }
}

bool ApproximatelyEqual(float a, float b) {
  // One millionth of the larger magnitude, with a tiny floor. For 5.0 and 5.000002 the tolerance
  // is 0.000005, so they count as equal. The floor lets two zeros match, since the test below is a
  // strict less-than.
  const float tolerance =
      std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), 8 * std::numeric_limits<float>::min());
  return std::fabs(b - a) < tolerance;
}

std::string WeightsText(const std::vector<ValuePer>& weights) {
  std::string text;
  for (const ValuePer& pair : weights) text += "(" + std::to_string(pair.Value) + "," + std::to_string(pair.Per) + ")";
  return text;
}

std::string ColumnsText(const std::map<int, std::vector<int>>& columns) {
  std::string text;
  for (const auto& [column, values] : columns) text += std::to_string(column) + ":" + std::to_string(values.size()) + " ";
  return text;
}

}  // namespace

void GameDataManager::GameModeInit(int mode) {
  if (mode < kClassicMode || mode > kLevelMode) {
    LogError("GameModeInit 错误的游戏模式id");
    return;
  }
  // Only a change of mode is stored, but the reset further down runs on every accepted call, so
  // entering classic again also restores hit value, speed and weights.
  if (mode != m_GameMode) {
    m_GameMode = mode;
    StoreIntAtOnce(StoredKeys::C_GAMEMODE, mode);
    if (mode == kHardMode) LogError("暂时不要困难模式,error");
  }
  // Hard plays like classic. Level mode takes its level's in InitCurLevelData.
  if (mode != kLevelMode) {
    m_HitValue = m_HitValueDef;
    m_DownSpeed = m_DownSpeedDef;
    InstallClassicWeights();
  }
}

void GameDataManager::SelectLevel(int num) {
  const int count = GameLevelManger::Instance()->LevelCount();
  // Level numbers start at 1. With an empty table the count is 0, so every number is refused and
  // the current level stays.
  if (num < 1 || num > count) {
    LogError("GameDataManager.SelectLevel level " + std::to_string(num) + " is not in the table of " +
             std::to_string(count));
    return;
  }
  m_GameLevel = num;
  StoreIntAtOnce(StoredKeys::C_GAMELEVEL, m_GameLevel);
}

void GameDataManager::ComingNextLevel() {
  if (m_GameLevel >= GameLevelManger::Instance()->LevelCount()) return;
  m_GameLevel += 1;
  StoreIntAtOnce(StoredKeys::C_GAMELEVEL, m_GameLevel);
}

bool GameDataManager::BuyLevelMode() {
  // The unlock test comes first, so a player who already has the mode is not charged again.
  if (m_LevelUnlock != 0 || !SpendMoney(LevelModeUnlockMoney, "the level mode")) return false;
  m_LevelUnlock = 1;
  // The mode and the coins it cost land in one batch: a kill before the next
  // save must not keep the one and give back the other.
  qv::PreferenceStore& prefs = Prefs();
  prefs.SetInt(StoredKeys::C_MONEY, m_Money);
  prefs.SetInt(StoredKeys::C_HARDUNLOCK, m_LevelUnlock);
  prefs.Save();
  return true;
}

void GameDataManager::UnlockNextLevel() {
  // Only finishing the newest unlocked level opens another. With 3 unlocked of 10, level 3 opens
  // 4, while replaying level 2 stops here because 3 > 2.
  if (m_LevelUnlock > m_GameLevel || m_LevelUnlock >= GameLevelManger::Instance()->LevelCount()) return;
  m_LevelUnlock += 1;
  StoreIntAtOnce(StoredKeys::C_HARDUNLOCK, m_LevelUnlock);
}

// None means either that the prepared level was refused or that SetDownSpeed left the speed as it
// was, so a caller cannot take it as failure alone. Otherwise the result is SetDownSpeed's.
std::optional<bool> GameDataManager::InitCurLevelData() {
  GameLevelManger* levels = GameLevelManger::Instance();
  if (levels->m_CurValuePercent.empty()) {
    LogError("GameDataManager.InitCurLevelData param list is error,value=" + WeightsText(levels->m_CurValuePercent));
    return std::nullopt;
  }
  if (levels->m_CurBricksDic.empty()) {
    LogError("GameDataManager.InitCurLevelData param dic is error,value=" + ColumnsText(levels->m_CurBricksDic));
    return std::nullopt;
  }
  if (levels->m_CurOverTime < 0) {
    LogError("GameDataManager.InitCurLevelData param time is error,value=" + std::to_string(levels->m_CurOverTime));
    return std::nullopt;
  }
  // All checks are done before this first write, so a refused level leaves the game data
  // untouched.
  m_ValueList = levels->m_CurValuePercent;
  m_BricksInfo.clear();
  for (const auto& [column, values] : levels->m_CurBricksDic) {
    m_BricksInfo[column] = values;
    m_BrickCount += 1;
  }
  m_GamingTime = levels->m_CurOverTime;
  const std::optional<bool> rise = SetDownSpeed(levels->m_CurSpeedLevel);
  levels->m_courseProcess = m_LevelCourseStep;
  return rise;
}

// Returns none when the speed does not change, true when the rise passes over a speed level, and
// false for an ordinary rise.
std::optional<bool> GameDataManager::SetDownSpeed(int speedLevel) {
  const auto factor = SpeedFactor(speedLevel);
  if (!factor) {
    LogError("SetDownSpeed speedLevel overflow, value = " + std::to_string(speedLevel));
    return std::nullopt;
  }
  const float target = *factor * m_DownSpeedDef;
  // The near-equality test keeps rounding in the product from counting as a rise when the speed is
  // already there.
  if (m_DownSpeed >= target || ApproximatelyEqual(m_DownSpeed, target)) return std::nullopt;
  // From the default speed, level 3 is a jump because level 2 was passed over; from level 2's
  // speed it is not. Level 4 is a jump from any speed up to level 2's.
  const bool jump = (*factor == SpeedChangeScale1 && ApproximatelyEqual(m_DownSpeed, m_DownSpeedDef)) ||
                    (*factor == SpeedChangeScale2 && m_DownSpeed <= m_DownSpeedDef * SpeedChangeScale);
  m_DownSpeed = target;
  return jump;
}

void GameDataManager::SetLevelCourse() {
  m_LevelCourse = m_GameLevel;
  StoreIntAtOnce(StoredKeys::C_LEVELCOURSE, m_LevelCourse);
}

void GameDataManager::RestoreStoredLevel() {
  GameLevelManger* levels = GameLevelManger::Instance();
  const int count = levels->LevelCount();
  // An empty table gives no last level to fall back to, so the stored number is then kept.
  if (count > 0 && m_GameLevel > count) {
    LogError("GameDataManager.RestoreStoredLevel GAMELEVEL " + std::to_string(m_GameLevel) +
             " is past the last level; level " + std::to_string(count) + " is used");
    m_GameLevel = count;
  }
  if (m_GameMode != kLevelMode) return;
  levels->RefreshLevelData(m_GameLevel);
  // A level that failed to prepare leaves the classic weights in place.
  if (!levels->m_CurValuePercent.empty()) m_ValueList = levels->m_CurValuePercent;
}
