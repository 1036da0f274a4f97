#pragma once

#include <string>

#include "data/Missiontype.h"
#include "data/ReadJson.h"
#include "data/RecordFields.h"

// One record of the level table (Json/Level): the starting board, the weights
// of new block values, the descent speed level, the clock, the mission and
// the reward.
class ShootLevel {
 public:
  int Level = 0;
  int Speedlevel = 0;
  int N2 = 0;
  int N4 = 0;
  int N8 = 0;
  int N16 = 0;
  int N32 = 0;
  int N64 = 0;
  int N128 = 0;
  int N256 = 0;
  int N512 = 0;
  int N1024 = 0;
  int N2048 = 0;
  int N4096 = 0;
  int N8192 = 0;
  // Comma-separated cells, five a row, rows from the top; an empty cell has no block.
  std::string Picture;
  float Time = 0;  // seconds on the level clock
  Missiontype type = static_cast<Missiontype>(0);
  std::string detail;  // the mission's parameters, comma-separated
  int Reward = 0;

  // The weight of a block value 2..8192; 0 for any other value.
  int WeightOf(int value) const;

  static const RecordFields<ShootLevel>& Fields();
};

class ShootLevelJson : public DataJsonBase<ShootLevel> {};
