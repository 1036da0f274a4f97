/*
 * Asks the game flow each frame whether it can go on, then removes itself and starts one game: at
 * once outside level mode, from the stored board when that has bricks, otherwise as a fresh level.
 */
#include "app/DeveloperStart.h"

#include <algorithm>

#include "core/DebugManager.h"
#include "data/GameDataManager.h"
#include "data/GameLevelManger.h"
#include "data/GameMode.h"
#include "flow/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "ui/CellObject.h"

void DeveloperStart::AddTo(qv::Scene& scene, int mode) {
  scene.CreateObject("DeveloperStart").AddComponent<DeveloperStart>()->mode = mode;
}

int DeveloperStart::LevelToStart() {
  const GameDataManager& data = *GameDataManager::Instance();
  const int count = GameLevelManger::Instance()->LevelCount();
  // The inner max keeps the clamp's bounds in order when the table is empty. With 10 levels,
  // LevelUnlock() 0 and GameLevel() 7, unlocked becomes 1 and level 1 is returned.
  const int unlocked = std::clamp(data.LevelUnlock(), 1, std::max(count, 1));
  return std::clamp(data.GameLevel(), 1, unlocked);
}

void DeveloperStart::OnFrame() {
  GameManager& flow = *GameManager::Instance();
  if (!flow.Resume()) return;
  // Removed before any of the returns below, so that even a start that fails is tried only once.
  scene().Destroy(gameObject());
  if (mode != kLevelMode) {
    flow.GameStart(mode);
    return;
  }
  if (GameLevelManger::Instance()->LevelCount() == 0) {
    DebugManager::Instance()->LogError("DeveloperStart: the level table has no levels; no level begins");
    return;
  }
  GameDataManager& data = *GameDataManager::Instance();
  const int level = LevelToStart();
  if (data.m_BrickCount > 0) {
    // The stored board is the game: its level's mission and weights come with it.
    data.SelectLevel(level);
    data.GameModeInit(kLevelMode);
    data.RestoreStoredLevel();
    flow.GameStart(mode);
    return;
  }
  CellObject::StartLevel(level);
}
