#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ads/GAEvent.h"
#include "board/Brick.h"
#include "board/GamePlayManager.h"
#include "data/GameDataManager.h"
#include "data/GameLevelManger.h"
#include "skins/ConfigeManager.h"
#include "support/EngineFixture.h"
#include "unit/data/RecordingStore.h"

namespace qv::test {

// The managers the player data works with, on one object, with a recording
// store and the wall clock pinned to a known day. The level table is filled
// by the tests (GameLevelManger's Init, which reads the shipped table, is not
// run), the catalogue is a small one with known prices. The pictures come from
// the folder given (the build's resources when none).
class PlayerDataFixture : public EngineFixture {
 protected:
  explicit PlayerDataFixture(const std::filesystem::path& resources = {}) : EngineFixture(resources) {
    GameObject& managers = scene_->CreateObject("Managers");
    skins_ = managers.AddComponent<ConfigeManager>();
    skins_->m_ConfigList = {Skin(SkinType::Wooden, 0), Skin(SkinType::DAY, 150), Skin(SkinType::NEON, 400),
                            Skin(SkinType::City, 900)};
    skins_->Init();
    levels_ = managers.AddComponent<GameLevelManger>();
    board_ = managers.AddComponent<GamePlayManager>();
    managers.AddComponent<GAEvent>();
    data_ = managers.AddComponent<GameDataManager>();
    data_->UseStore(store_);
    // As the game flow installs it at start-up.
    data_->m_ReportLoginDay = [](int day) { GAEvent::Instance()->EventLogin(day); };
    PinDay(2024, 3, 10);
    SetLevelCount(30);
  }

  static SkinInfo Skin(SkinType type, int price) {
    SkinInfo skin;
    skin.m_Type = type;
    skin.m_DefType = SkinType::Wooden;
    skin.m_Price = price;
    return skin;
  }

  // The wall clock (and so the analytics date) at noon of that day.
  void PinDay(int year, int month, int day) {
    engine_.wallClock.Pin(WallClock::SecondsBetween(DateTime{}, DateTime{year, month, day, 12, 0, 0}));
  }

  void SetLevelCount(int count) {
    levels_->m_levelData.clear();
    for (int level = 1; level <= count; ++level) {
      ShootLevel record;
      record.Level = level;
      levels_->m_levelData[level] = record;
    }
  }

  // Puts a column of bricks with these numbers on the board.
  void PlaceColumn(int column, const std::vector<int>& numbers) {
    auto& bricks = board_->m_BricksDic[column];
    for (int number : numbers) {
      GameObject& object = scene_->CreateObject("Brick");
      Brick* brick = object.AddComponent<Brick>();
      brick->m_Number = number;
      bricks.emplace_back(brick);
    }
  }

  // The error lines logged since the last call.
  std::vector<std::string> TakeErrors() {
    std::vector<std::string> errors;
    for (const LogLine& line : engine_.log.Captured()) {
      if (line.level == LogLevel::Error) errors.push_back(line.text);
    }
    engine_.log.ClearCaptured();
    return errors;
  }

  RecordingStore store_;
  ConfigeManager* skins_ = nullptr;
  GameLevelManger* levels_ = nullptr;
  GamePlayManager* board_ = nullptr;
  GameDataManager* data_ = nullptr;
};

}  // namespace qv::test
