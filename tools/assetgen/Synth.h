#pragma once
// Renders a sound's voices into 16-bit samples: plain oscillators and noise,
// each note shaped by its envelope, the mix scaled to the sound's peak.

#include <cstdint>
#include <vector>

#include "assetgen/Sound.h"

namespace qv::assetgen {

// The same sound gives the same samples on every run.
std::vector<std::int16_t> Synthesize(const Sound& sound);

}  // namespace qv::assetgen
