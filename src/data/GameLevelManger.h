#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/MonoSingleton.h"
#include "data/MissionBoard.h"
#include "data/Missiontype.h"
#include "data/ShootLevel.h"
#include "data/ValuePer.h"

// Owns the level table and the level last prepared from it, and judges
// whether that level's mission is met on the board.
class GameLevelManger : public Toolkit::MonoSingleton<GameLevelManger> {
 public:
  inline static const std::string LogDebug = "GameLevelManger.";

  std::map<int, ShootLevel> m_levelData;
  bool m_TableRead = false;  // Init has read the table (LoadJsonData reads it anew)
  int m_CurLevel = 0;
  int m_CurSpeedLevel = 0;
  std::vector<ValuePer> m_CurValuePercent;  // 13 weights, values 2 to 8192 ascending
  std::map<int, std::vector<int>> m_CurBricksDic;  // column → block values from the top
  float m_CurOverTime = 0;
  Missiontype m_CurMission = static_cast<Missiontype>(0);
  // Position: cell → value it must hold (0: none); Mergenum, Existnum: value → count.
  std::map<int, int> m_MissionData;
  std::vector<int> m_MissionOrder;  // the keys of m_MissionData as the level lists them
  int m_CurReward = 0;
  int m_courseProcess = 0;  // step of the level tutorial

  int LevelCount() const { return static_cast<int>(m_levelData.size()); }
  const std::map<int, std::vector<int>>& CurBricksDic() const { return m_CurBricksDic; }
  Missiontype CurMission() const { return m_CurMission; }
  const std::map<int, int>& MissionData() const { return m_MissionData; }
  // The mission's first entry as the level lists it (value and count for
  // Mergenum and Existnum); none when the mission has no data.
  std::optional<std::pair<int, int>> FirstMission() const;
  int CurReward() const { return m_CurReward; }
  int CourseProcess() const { return m_courseProcess; }
  void SetCourseProcess(int step) { m_courseProcess = step; }

  void Init() override;
  // Reads the level table; a missing or unreadable one leaves it empty.
  void LoadJsonData();
  void initGameLevelData();
  // Prepares level levelNum for the board. A failure writes its error line
  // and keeps what the steps before it left.
  void RefreshLevelData(int levelNum);
  // Whether the prepared level's mission is met on the board; always false
  // outside level mode.
  bool CheckGameWin(const MissionBoard& board) const;
  // No scripted block value in levels.
  int NextCourseNumber() const { return -1; }

 private:
  bool PositionsMet(const MissionBoard& board) const;
  bool MergeCountsMet(const MissionBoard& board) const;
  bool BrickCountsMet(const MissionBoard& board) const;
  void LogError(const std::string& text) const;
};
