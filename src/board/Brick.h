#pragma once

#include "platform/scene/Component.h"

// One numbered block on the board: its place (column and index, 0 the top),
// its value (2 to 8192, -1 for the bonus brick) and the state the merge pass
// keeps on it. Its pictures and animations come with the board.
class Brick : public qv::Component {
 public:
  int m_Array = 0;
  int m_Index = 0;
  int m_Number = 0;
  bool m_Tween = false;
  bool m_Destory = false;
  int m_Count = 0;
  float m_Time = 0.5f;
};
