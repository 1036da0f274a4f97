#pragma once

#include <map>
#include <vector>

#include "core/MonoSingleton.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"

class Brick;

// The board. For now it holds what the player data saves and the level
// missions judge: the bricks by column, the merge counters, the scroll offset
// and the level clock. Its state machine, shots and merges come with the board.
class GamePlayManager : public Toolkit::MonoSingleton<GamePlayManager> {
 public:
  // Column 0..4 → its bricks from the top down. The lists own nothing: the
  // bricks are scene objects.
  std::map<int, std::vector<qv::Ref<Brick>>> m_BricksDic;
  // Block value 2..8192 → how many bricks of that value merges have made.
  std::map<int, int> m_BrickNumDic;
  float m_DownValue = 0;
  float m_gameTime = 0;  // the level clock: seconds left
  qv::Ref<qv::Image> m_MissionTypeImage;
  qv::Ref<qv::Image> m_NumberImage;  // the mission value's picture
  bool m_isOpenLevelUpTip = false;

  // How many bricks on the board have the value num.
  int GetMapNumCount(int num) const;
  // Counts a value made by a merge; keys the board rebuild did not set up
  // are reported and not counted.
  void AddBrickNumDic(int key);
  // The mission value: the number its picture is named by; -1 when the name
  // is not a number.
  int GetMissionNum() const;
  // Arms the speed-up banner; the argument is not used.
  void SetLevelUpContent(bool Leapfrogto);
};
