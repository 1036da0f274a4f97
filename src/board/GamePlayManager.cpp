#include "board/GamePlayManager.h"

#include "board/Brick.h"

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
