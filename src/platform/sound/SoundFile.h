#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/sound/Mixer.h"
#include "platform/sound/VorbisLibrary.h"

namespace qv {

// A sound file decoded whole and converted once to what the mixer plays (mono
// at `rate`): Ogg Vorbis by its ".ogg" ending, through `vorbis` (null when the
// decoder is missing), anything else as WAV. Nothing, with the reason in
// `problem`, when the file cannot be read.
std::optional<Samples> ReadSoundFile(const std::filesystem::path& file, int rate, const VorbisLibrary* vorbis,
                                     std::string& problem);

}  // namespace qv
