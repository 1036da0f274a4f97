#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/ShootLevel.h"

// The level table as the game keeps it: level number → record.
struct LevelTable {
  std::map<int, ShootLevel> levels;
  std::vector<std::string> errors;
};

// Files every record under its Level. A record whose Picture or detail holds
// a piece that is not a decimal integer, or whose Level is already taken, is
// left out with an error; a Reward below 0 pays 0, with an error.
LevelTable BuildLevelTable(std::vector<ShootLevel> records);

// The whole path from the table's text to the levels, without resources or
// logging: the entry point for fuzzing the level table.
LevelTable ParseLevelTable(std::string_view text);
