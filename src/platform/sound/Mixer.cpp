/*
 * Builds the output frame by frame: each voice is scaled by its volume, added in an int, and the
 * sum is clamped once. A voice with null samples is a free channel.
 */
#include "platform/sound/Mixer.h"

#include <algorithm>
#include <limits>

namespace qv {

// Truncates after clamping: 0.5 gives 64, 0.999 gives 127.
int Mixer::Volume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * kMaxVolume); }

bool Mixer::PlayClip(const Samples& clip, int volume) {
  // Counts as played, but must not take a channel: Mix reads a sample before it checks for the
  // end.
  if (clip.empty()) return true;
  auto free = std::find_if(channels_.begin(), channels_.end(), [](const Voice& v) { return v.samples == nullptr; });
  if (free == channels_.end()) return false;
  *free = Voice{&clip, 0, volume};
  return true;
}

void Mixer::PlayMusic(const Samples* music, int volume) {
  music_ = (music && !music->empty()) ? Voice{music, 0, volume} : Voice{};
}

int Mixer::busyChannels() const {
  return static_cast<int>(
      std::count_if(channels_.begin(), channels_.end(), [](const Voice& v) { return v.samples != nullptr; }));
}

void Mixer::Mix(std::int16_t* stereo, std::size_t frames) {
  for (std::size_t f = 0; f < frames; ++f) {
    int sum = 0;
    if (music_.samples) {
      sum += (*music_.samples)[music_.at] * music_.volume / kMaxVolume;
      if (++music_.at == music_.samples->size()) music_.at = 0;
    }
    for (Voice& v : channels_) {
      if (!v.samples) continue;
      sum += (*v.samples)[v.at] * v.volume / kMaxVolume;
      if (++v.at == v.samples->size()) v = Voice{};
    }
    // Two voices at 30000 and full volume sum to 60000, written as 32767; narrowing without the
    // clamp would wrap to -5536.
    const auto out = static_cast<std::int16_t>(
        std::clamp(sum, int{std::numeric_limits<std::int16_t>::min()}, int{std::numeric_limits<std::int16_t>::max()}));
    stereo[2 * f] = out;
    stereo[2 * f + 1] = out;
  }
}

}  // namespace qv
