#pragma once

#include <vector>

#include "data/ValuePer.h"

// The weights of new block values in classic and hard games: 2 to 64, alike.
std::vector<ValuePer> ClassicValueWeights();
