#pragma once

#include "platform/scene/Component.h"

// A marker on a board cell for the level missions that ask for a value at
// given positions.
class Site : public qv::Component {
 public:
  int m_Array = 0;  // column
  int m_Index = 0;  // index in the column, 0 the top

  void Init(int array, int index);
};
