#pragma once
// A sound to bake: voices of notes, mixed into one mono track and written as
// 16-bit PCM, or as Ogg Vorbis for the music and the longer clips.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace qv::assetgen {

enum class Wave { Sine, Triangle, Square, Saw, Noise };
enum class SoundFormat { Wav, Ogg };

// One struck note, or a chord of notes struck together.
struct Note {
  double at = 0;      // seconds from the start of the sound
  double length = 0;  // seconds it sounds, its release included
  std::vector<double> pitches;  // Hz; a noise hit has one pitch, 0
};

struct Voice {
  Wave wave = Wave::Sine;
  double volume = 1;
  double attack = 0.005;  // seconds to full strength
  double decay = 0;       // time constant of the fall after the attack; 0 holds
  double release = 0.01;  // fade at the end of each note, so nothing clicks
  double glide = 0;       // semitones the pitch slides over each note
  double lowpass = 0;     // Hz of a gentle one-pole filter; 0 for none
  std::uint32_t seed = 1;  // of the noise
  std::vector<Note> notes;
};

struct Sound {
  std::string recipe;
  std::string output;  // relative to the output folder
  int rate = 22050;
  double seconds = 0;  // 0: until the last note has ended
  // The track repeats: what rings past its end sounds again at its start.
  bool loop = false;
  double peak = 0.8;   // the loudest sample, as a share of full scale
  SoundFormat format = SoundFormat::Wav;
  std::vector<Voice> voices;
};

// Seconds of the baked track: its set length, or the end of its last note.
inline double Length(const Sound& sound) {
  if (sound.seconds > 0) return sound.seconds;
  double end = 0;
  for (const Voice& voice : sound.voices) {
    for (const Note& note : voice.notes) end = std::max(end, note.at + note.length);
  }
  return end;
}

}  // namespace qv::assetgen
