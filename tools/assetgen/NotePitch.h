#pragma once
// Note names of the recipes ("A4", "C#5", "Bb3") as frequencies.

#include <optional>
#include <string_view>

namespace qv::assetgen {

// Equal temperament, A4 = 440 Hz, octaves 0 to 8; nothing for any other text.
std::optional<double> NotePitch(std::string_view name);

}  // namespace qv::assetgen
