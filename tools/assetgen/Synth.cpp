/*
 * Renders each pitch of each note as its own tone and adds it to a mix of doubles. A tone starts
 * as an oscillator or hashed noise, goes through the low-pass filter and is then shaped by the
 * envelope. Scaling and rounding wait until every tone is in, as only then is the loudest sample
 * known.
 */
#include "assetgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "assetgen/Noise.h"

namespace qv::assetgen {
namespace {

// One period of the wave at phase 0..1; every wave starts at 0 on the way up.
double Oscillator(Wave wave, double phase) {
  switch (wave) {
    case Wave::Sine: return std::sin(2 * std::numbers::pi * phase);
    case Wave::Triangle:
      if (phase < 0.25) return 4 * phase;
      if (phase < 0.75) return 2 - 4 * phase;
      return 4 * phase - 4;
    case Wave::Square: return phase < 0.5 ? 1 : -1;
    // The half-period shift starts the saw at 0: phase 0.25 gives 0.5, 0.5 drops to -1 and 0.75
    // gives -0.5.
    case Wave::Saw: return 2 * std::fmod(phase + 0.5, 1.0) - 1;
    case Wave::Noise: break;
  }
  return 0;
}

// A product of three factors, each 1 when its time is not above 0. The release lies inside the
// note and reaches 0 at its length.
double Envelope(const Voice& voice, double t, double length) {
  const double attack = voice.attack > 0 ? std::min(1.0, t / voice.attack) : 1;
  const double decay = voice.decay > 0 ? std::exp(-std::max(0.0, t - voice.attack) / voice.decay) : 1;
  const double release = voice.release > 0 ? std::clamp((length - t) / voice.release, 0.0, 1.0) : 1;
  return attack * decay * release;
}

// Adds one pitch of one note into the mix; a looping track takes what runs
// past its end at its start.
void AddTone(const Sound& sound, const Voice& voice, const Note& note, double pitch, std::size_t toneIndex,
             std::vector<double>& mix) {
  const double rate = sound.rate;
  const auto first = static_cast<std::size_t>(std::llround(note.at * rate));
  const auto count = static_cast<std::size_t>(std::llround(note.length * rate));
  // The share of the gap to the raw sample closed at each step; 1 passes the wave unfiltered.
  const double smoothing = voice.lowpass > 0 ? 1 - std::exp(-2 * std::numbers::pi * voice.lowpass / rate) : 1;
  // Each tone has its own noise row, so hits differ even under one seed.
  const auto noiseRow = static_cast<int>(toneIndex);
  double phase = 0;
  double filtered = 0;
  for (std::size_t i = 0; i < count; ++i) {
    std::size_t target = first + i;
    if (target >= mix.size()) {
      if (!sound.loop) break;
      target %= mix.size();
    }
    const double t = static_cast<double>(i) / rate;
    double raw;
    if (voice.wave == Wave::Noise) {
      raw = 2 * Hash01(static_cast<int>(i), noiseRow, voice.seed) - 1;
    } else {
      raw = Oscillator(voice.wave, phase);
      const double frequency = voice.glide == 0 ? pitch : pitch * std::pow(2.0, voice.glide * (t / note.length) / 12);
      // Phase is accumulated rather than computed from the time, so a glide changes pitch without
      // a jump in the wave.
      phase = std::fmod(phase + frequency / rate, 1.0);
    }
    filtered += smoothing * (raw - filtered);
    mix[target] += voice.volume * Envelope(voice, t, note.length) * filtered;
  }
}

}  // namespace

std::vector<std::int16_t> Synthesize(const Sound& sound) {
  std::vector<double> mix(static_cast<std::size_t>(std::llround(Length(sound) * sound.rate)), 0.0);
  if (mix.empty()) return {};
  std::size_t toneIndex = 0;
  for (const Voice& voice : sound.voices) {
    for (const Note& note : voice.notes) {
      for (const double pitch : note.pitches) AddTone(sound, voice, note, pitch, toneIndex++, mix);
    }
  }
  double loudest = 0;
  for (const double sample : mix) loudest = std::max(loudest, std::abs(sample));
  // A silent mix would divide by zero, so it stays silent. A peak of 0.8 brings the loudest sample
  // to about 26214.
  const double scale = loudest > 0 ? sound.peak / loudest : 0;
  std::vector<std::int16_t> samples;
  samples.reserve(mix.size());
  for (const double sample : mix) {
    samples.push_back(static_cast<std::int16_t>(std::clamp(std::lround(sample * scale * 32767), -32768L, 32767L)));
  }
  return samples;
}

}  // namespace qv::assetgen
