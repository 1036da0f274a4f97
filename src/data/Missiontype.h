#pragma once

#include <cstdint>

// The kind of a level's mission. 0 (no mission) is not declared but occurs in data.
enum class Missiontype : int32_t { Position = 1, Mergenum = 2, Existnum = 3 };
