#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "board/Brick.h"
#include "board/GamePlayManager.h"
#include "data/GameDataManager.h"
#include "data/GameLevelManger.h"
#include "data/GameMode.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Text.h"
#include "support/GameDriver.h"
#include "ui/GameUIManager.h"

namespace qv::test {

// The real game, started as the developer start does (classic unless a test
// asks for another mode), with the tutorial done unless a test stores
// otherwise; the board of a test comes in through stored keys, as a
// player's saved game would.
class BoardGameFixture : public ::testing::Test {
 protected:
  using State = GamePlayManager::GameState;

  void Boot(std::function<void(PreferenceStore&)> stored, bool tutorialDone = true, int mode = 0) {
    DriverOptions options;
    options.startMode = mode;
    options.storedData = [stored, tutorialDone](PreferenceStore& prefs) {
      prefs.SetInt("COURSE", tutorialDone ? 1 : 0);
      prefs.SetInt("userID", 1);
      if (stored) stored(prefs);
    };
    driver_.reset();  // one game at a time: the managers are the scene's singletons
    driver_ = std::make_unique<GameDriver>(options);
    ASSERT_TRUE(driver_->booted());
    board_ = GamePlayManager::Instance();
    // Loading, then the closing of the panel over the board (and in the hard
    // and level modes the mission banner).
    for (int i = 0; i < 60 * 10 && !Playing(); ++i) driver_->RunFrames(1);
    ASSERT_TRUE(Playing()) << "the game never started; state " << GamePlayManager::StateName(board_->State());
    score_ = board_->m_ScoreText.get();
  }

  // Waiting for the first shot, with no panel left sliding out over the board.
  bool Playing() const {
    const bool waiting = board_->State() == State::StartWait || board_->State() == State::CourseHandle;
    return waiting && !GameUIManager::Instance()->PanelLeaving();
  }

  std::vector<int> Column(int c) {
    std::vector<int> values;
    for (const auto& brick : board_->m_BricksDic[c]) values.push_back(brick->m_Number);
    return values;
  }

  // The level prepared and handed to the board as the next-level button does,
  // waiting for its first shot.
  void StartLevel(int level) {
    GameDataManager& data = *GameDataManager::Instance();
    data.SelectLevel(level);
    GameLevelManger::Instance()->RefreshLevelData(level);
    data.GameModeInit(kLevelMode);
    if (const std::optional<bool> speedRise = data.InitCurLevelData()) board_->SetLevelUpContent(*speedRise);
    board_->RefreshInitInfo();
    board_->GameStartForWait();
    driver_->RunSeconds(4);
    ASSERT_EQ(board_->State(), State::StartWait);
  }

  void Shoot(int column) { driver_->Shoot(column); }

  void RunUntilAiming() {
    driver_->Settle();
    ASSERT_EQ(board_->State(), State::Handle);
  }

  std::unique_ptr<GameDriver> driver_;
  GamePlayManager* board_ = nullptr;
  Text* score_ = nullptr;
};

}  // namespace qv::test
