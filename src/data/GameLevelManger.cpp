/*
 * Reads the level table once, prepares one level from it at a time and decides whether that
 * level's mission is met. Init loads the table and then calls initGameLevelData, which goes
 * through GameDataManager::RestoreStoredLevel and, in level mode, back into RefreshLevelData here.
 * The prepared fields are shared state: GameDataManager copies them when a level starts, and
 * CheckGameWin reads the mission from them. CheckGameWin picks one of three board tests by the
 * kind of mission.
 */
#include "data/GameLevelManger.h"

#include <memory>
#include <utility>

#include "core/DebugManager.h"
#include "data/GameDataManager.h"
#include "data/GameMode.h"
#include "data/LevelTable.h"
#include "data/LevelText.h"

namespace {

// Block values are the powers of two between these bounds. The loops that double from one to the
// other visit 2, 4, 8 and so on to 8192, 13 values in all.
constexpr int kSmallestValue = 2;
constexpr int kLargestValue = 8192;

}  // namespace

void GameLevelManger::Init() {
  // The scene does not hold this manager: asking for it at start-up makes it
  // and runs Init, and start-up then runs Init again. The table is read once,
  // so each of its error lines comes once.
  if (!m_TableRead) LoadJsonData();
  m_TableRead = true;
  initGameLevelData();
}

void GameLevelManger::LoadJsonData() {
  // Emptied first, so a table that cannot be read leaves no levels from an earlier load.
  m_levelData = {};
  std::string problem;
  std::unique_ptr<ShootLevelJson> table = ReadJson::GetT<ShootLevelJson>("Level", &problem);
  if (!table) {
    LogError("LoadJsonData the level table Json/Level " + problem + "; there are no levels");
    return;
  }
  LevelTable built = BuildLevelTable(std::move(table->Data));
  for (const std::string& error : built.errors) LogError("LoadJsonData " + error);
  m_levelData = std::move(built.levels);
}

void GameLevelManger::initGameLevelData() {
  // This must come before RestoreStoredLevel, which takes non-empty weights as the sign that a
  // level was prepared.
  m_CurValuePercent = {};
  m_CurBricksDic = {};
  m_MissionData = {};
  m_MissionOrder = {};
  // In level mode this prepares the stored level (RefreshLevelData), after
  // bringing a stored level number past the table's end back into it.
  GameDataManager::Instance()->RestoreStoredLevel();
}

// Works in stages: weights, picture, time and kind, then mission and reward. Each failure returns
// at once, so later fields are not touched.
void GameLevelManger::RefreshLevelData(int levelNum) {
  if (levelNum < 1 || levelNum > LevelCount()) {
    LogError("GetLevelData args is error, value = " + std::to_string(levelNum));
    return;
  }
  const auto found = m_levelData.find(levelNum);
  // The range test compares with the number of levels, not their numbers. A table holding 1, 2 and
  // 4 has a count of 3, so 3 passes that test but has no entry.
  if (found == m_levelData.end()) {
    LogError("GetLevelData m_levelData has not key, value = " + std::to_string(levelNum));
    return;
  }
  const ShootLevel& level = found->second;

  m_CurLevel = levelNum;
  m_CurSpeedLevel = level.Speedlevel;
  m_CurValuePercent.clear();
  for (int value = kSmallestValue; value <= kLargestValue; value *= 2) {
    m_CurValuePercent.emplace_back(value, level.WeightOf(value));
  }

  // Cleared before the picture is read, so a failed picture leaves no columns and InitCurLevelData
  // refuses the level.
  m_CurBricksDic.clear();
  if (level.Picture.empty()) {
    LogError("RefreshLevelData json data Picture error,value =" + level.Picture);
    return;
  }
  LevelPicture picture = ParseLevelPicture(level.Picture);
  if (picture.badPiece) {
    LogError("RefreshLevelData json data Picture error,value =" + level.Picture + ": " +
             DescribeBadPiece("Picture", *picture.badPiece));
    return;
  }
  m_CurBricksDic = std::move(picture.columns);

  m_CurOverTime = level.Time;
  m_CurMission = level.type;

  if (level.detail.empty()) {
    LogError("RefreshLevelData level.detail IsNullOrEmpty");
    return;
  }
  MissionDetail mission = ParseMissionDetail(level.detail, level.type);
  if (mission.badPiece) {
    LogError("RefreshLevelData level.detail error " + DescribeBadPiece("detail", *mission.badPiece));
    return;
  }
  // These three findings are only logged; the mission is still used as parsed.
  if (mission.unpairedPiece) LogError("RefreshLevelData level.detail error 不是偶数");
  if (mission.tooManyCells) LogError("RefreshLevelData level.detail 数据过多");
  for (const int value : mission.repeatedValues) {
    LogError("RefreshLevelData level.detail value " + std::to_string(value) +
             " is listed twice; the first count is kept");
  }
  m_MissionData = std::move(mission.data);
  m_MissionOrder = std::move(mission.order);

  m_CurReward = level.Reward;
  m_courseProcess = GameDataManager::Instance()->m_LevelCourseStep;
}

std::optional<std::pair<int, int>> GameLevelManger::FirstMission() const {
  // Goes by the listed order because the map sorts its keys. For the detail "64,2,8,5" the result
  // is 64 with 2, though the map begins with 8.
  for (const int key : m_MissionOrder) {
    if (const auto entry = m_MissionData.find(key); entry != m_MissionData.end()) return *entry;
  }
  return std::nullopt;
}

// A kind outside the three declared ones, such as 0, is never won.
bool GameLevelManger::CheckGameWin(const MissionBoard& board) const {
  if (GameDataManager::Instance()->m_GameMode != kLevelMode) return false;
  // A mission that asks for nothing would be met before the first shot.
  if (!MissionAsksSomething(m_CurMission, m_MissionData)) return false;
  switch (m_CurMission) {
    case Missiontype::Position: return PositionsMet(board);
    case Missiontype::Mergenum: return MergeCountsMet(board);
    case Missiontype::Existnum: return BrickCountsMet(board);
  }
  return false;
}

bool GameLevelManger::PositionsMet(const MissionBoard& board) const {
  for (const auto& [cell, target] : m_MissionData) {
    if (target == 0) continue;
    // Cell 7 is column 2, row 1. The brick must equal the target exactly; a larger one does not
    // count.
    if (board.ValueAt(cell % kLevelColumns, static_cast<size_t>(cell / kLevelColumns)) != target) return false;
  }
  return true;
}

// Every listed block value must reach its count, and more than asked is fine. With 8 wanted twice
// and 16 once, two merged 8s alone are not enough. Keys that are not block values are passed over.
bool GameLevelManger::MergeCountsMet(const MissionBoard& board) const {
  for (int value = kSmallestValue; value <= kLargestValue; value *= 2) {
    const auto wanted = m_MissionData.find(value);
    if (wanted != m_MissionData.end() && board.MergedCount(value) < wanted->second) return false;
  }
  return true;
}

// Same rule as MergeCountsMet, but it counts bricks standing now, so a brick merged away no longer
// helps.
bool GameLevelManger::BrickCountsMet(const MissionBoard& board) const {
  for (int value = kSmallestValue; value <= kLargestValue; value *= 2) {
    const auto wanted = m_MissionData.find(value);
    if (wanted != m_MissionData.end() && board.CountOnBoard(value) < wanted->second) return false;
  }
  return true;
}

void GameLevelManger::LogError(const std::string& text) const {
  DebugManager::Instance()->LogError(LogDebug + text);
}
