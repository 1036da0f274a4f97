#pragma once
// Mono 16-bit PCM in a RIFF WAVE file.

#include <cstdint>
#include <span>
#include <vector>

namespace qv::assetgen {

std::vector<std::uint8_t> EncodeWav(std::span<const std::int16_t> samples, int rate);

}  // namespace qv::assetgen
