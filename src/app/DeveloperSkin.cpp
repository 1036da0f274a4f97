/*
 * Checks the catalogue first, so a skin it lacks is refused before any state changes, then marks
 * the skin as owned before the game manager is told to use it.
 */
#include "app/DeveloperSkin.h"

#include <string>

#include "core/DebugManager.h"
#include "data/GameDataManager.h"
#include "flow/GameManager.h"
#include "skins/ConfigeManager.h"

bool ApplyDeveloperSkin(SkinType type) {
  if (ConfigeManager::Instance()->Find(type) == nullptr) {
    DebugManager::Instance()->LogError("--skin: the skin catalogue has no skin " + std::string(SkinTypeName(type)));
    return false;
  }
  GameDataManager::Instance()->m_SkinListState[type] = true;
  GameManager::Instance()->UseSkin(type, true);
  return true;
}
