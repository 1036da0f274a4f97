/*
 * Asks for the skin at each call and keeps no picture itself.
 */
#include "board/ValueIcon.h"

#include "data/GameDataManager.h"
#include "skins/ConfigeManager.h"

qv::SpritePtr ValueIcon(int value) {
  return ConfigeManager::Instance()->GetValueIcon(GameDataManager::Instance()->UseSkinType(), value);
}
