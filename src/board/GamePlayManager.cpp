#include "board/GamePlayManager.h"

#include <charconv>
#include <string>

#include "board/Brick.h"
#include "core/DebugManager.h"

int GamePlayManager::GetMapNumCount(int num) const {
  int count = 0;
  for (const auto& [column, bricks] : m_BricksDic) {
    for (const auto& brick : bricks) {
      if (brick && brick->m_Number == num) ++count;
    }
  }
  return count;
}

void GamePlayManager::SetLevelUpContent(bool /*Leapfrogto*/) { m_isOpenLevelUpTip = true; }

void GamePlayManager::AddBrickNumDic(int key) {
  const auto found = m_BrickNumDic.find(key);
  if (found == m_BrickNumDic.end()) {
    DebugManager::Instance()->LogError("GamePlayManger.AddBrickNumDic error key" + std::to_string(key));
    return;
  }
  ++found->second;
}

int GamePlayManager::GetMissionNum() const {
  const std::string name = m_NumberImage ? m_NumberImage->spriteName() : std::string();
  int value = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
  if (name.empty() || error != std::errc() || end != name.data() + name.size()) {
    DebugManager::Instance()->LogError("GetMissionNum m_NumberImage.sprite.name is error, value = " + name);
    return -1;
  }
  return value;
}
