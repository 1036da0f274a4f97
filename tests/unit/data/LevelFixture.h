#pragma once

#include <map>
#include <string>
#include <vector>

#include "board/Brick.h"
#include "board/GamePlayManager.h"
#include "data/GameDataManager.h"
#include "data/GameLevelManger.h"
#include "data/ShootLevel.h"
#include "support/EngineFixture.h"

namespace level_test {

// The three managers the level layer talks to, placed in an empty scene
// without their start-up (so no table is read and no stored data loaded),
// and a board built from block values.
class LevelFixture : public qv::test::EngineFixture {
 protected:
  LevelFixture()
      : levels(scene_->CreateObject("Levels").AddComponent<GameLevelManger>()),
        data(scene_->CreateObject("Data").AddComponent<GameDataManager>()),
        board(scene_->CreateObject("Board").AddComponent<GamePlayManager>()) {}

  // A record with every field set, so that a test changes only what it is about.
  static ShootLevel Record(int level, Missiontype type, std::string picture, std::string detail) {
    ShootLevel record;
    record.Level = level;
    record.Speedlevel = 2;
    record.N2 = 50;
    record.N8 = 25;
    record.Picture = std::move(picture);
    record.Time = 75.5f;
    record.type = type;
    record.detail = std::move(detail);
    record.Reward = 40;
    return record;
  }

  // Column → its block values from the top, as bricks on the board.
  void PlaceBoard(const std::map<int, std::vector<int>>& columns) {
    board->m_BricksDic.clear();
    for (const auto& [column, values] : columns) {
      auto& bricks = board->m_BricksDic[column];
      for (size_t index = 0; index < values.size(); ++index) {
        Brick* brick = scene_->CreateObject("Brick").AddComponent<Brick>();
        brick->m_Array = column;
        brick->m_Index = static_cast<int>(index);
        brick->m_Number = values[index];
        bricks.emplace_back(brick);
      }
    }
  }

  std::vector<std::string> ErrorLines() const {
    std::vector<std::string> lines;
    for (const qv::LogLine& line : engine_.log.Captured()) {
      if (line.level == qv::LogLevel::Error) lines.push_back(line.text);
    }
    return lines;
  }

  GameLevelManger* levels;
  GameDataManager* data;
  GamePlayManager* board;
};

}  // namespace level_test
