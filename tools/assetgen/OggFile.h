#pragma once
// Mono 16-bit PCM as Ogg Vorbis: a tenth or so of the WAV's bytes for the
// music and the longer clips. The same samples give the same bytes.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qv::assetgen {

// Nothing, with the reason in `problem`, when the encoder refuses.
std::optional<std::vector<std::uint8_t>> EncodeOgg(std::span<const std::int16_t> samples, int rate,
                                                   std::string* problem = nullptr);

}  // namespace qv::assetgen
