#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qv {

// A sound ready to mix: mono 16-bit samples at the device's rate (every sound
// the game plays is mono; each is heard alike on both sides).
using Samples = std::vector<std::int16_t>;

// The sum of what is playing: up to `kChannels` clips at once and one looping
// music track. It only points at sounds; their owner keeps them alive while
// they play. Not thread-safe: the audio callback mixes while the device is
// locked against the game's changes.
class Mixer {
 public:
  static constexpr int kChannels = 8;
  static constexpr int kMaxVolume = 128;

  // Volume 0..1 as a step of 0..kMaxVolume, the curve the game has always used.
  static int Volume(float volume);

  // Plays a clip once on a free channel; false (the clip dropped) when all are busy.
  bool PlayClip(const Samples& clip, int volume);
  // Loops `music` from its start until halted; null or empty halts it.
  void PlayMusic(const Samples* music, int volume);
  int busyChannels() const;

  // Writes `frames` stereo 16-bit frames: the sum of every voice, clamped.
  void Mix(std::int16_t* stereo, std::size_t frames);

 private:
  struct Voice {
    const Samples* samples = nullptr;
    std::size_t at = 0;
    int volume = 0;
  };

  std::array<Voice, kChannels> channels_;
  Voice music_;
};

}  // namespace qv
