// What the synthesiser makes of a sound, measured on the samples: pitch,
// peak, envelopes, the loop seam, noise, and the WAV file SDL reads back.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "assetgen/Synth.h"
#include "assetgen/WavFile.h"

namespace qv::assetgen {
namespace {

// Builds small sounds in memory, runs them through Synthesize and checks the 16-bit samples by
// counting and comparing rather than against stored audio. OneNote supplies a single-voice sound
// that most tests then alter, and the three measuring helpers turn samples into a pitch, a peak or
// a largest jump. Sample positions assume 22050 samples a second, so 2205 is a tenth of a second.
// The last test goes the other way, encoding fixed samples and letting SDL decode them.
Sound OneNote(Wave wave, double hz, double length) {
  Sound sound;
  sound.peak = 0.5;
  Voice voice;
  voice.wave = wave;
  voice.notes.push_back({0, length, {hz}});
  sound.voices.push_back(voice);
  return sound;
}

// A periodic wave rises through zero once a cycle, so the count over one second is its pitch in
// Hz. A sound that starts at 0 has no negative sample before it, so its first rise is not counted;
// callers allow a difference of 1.
int RisingZeroCrossings(const std::vector<std::int16_t>& samples, size_t from = 0, size_t to = SIZE_MAX) {
  int crossings = 0;
  const size_t end = std::min(to, samples.size());
  for (size_t i = from; i + 1 < end; ++i) {
    if (samples[i] < 0 && samples[i + 1] >= 0) ++crossings;
  }
  return crossings;
}

// The range is not clamped, so `to` must not exceed the sample count. Widening to int first lets
// -32768 become 32768.
int Loudest(const std::vector<std::int16_t>& samples, size_t from, size_t to) {
  int loudest = 0;
  for (size_t i = from; i < to; ++i) loudest = std::max(loudest, std::abs(int{samples[i]}));
  return loudest;
}

int LargestStep(const std::vector<std::int16_t>& samples) {
  int largest = 0;
  for (size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
  return largest;
}

TEST(Synth, ToneHasItsPitchLengthAndPeak) {
  const struct {
    const char* what;
    Wave wave;
    double hz;
  } cases[] = {
      {"sine", Wave::Sine, 440}, {"triangle", Wave::Triangle, 220}, {"square", Wave::Square, 330},
      {"saw", Wave::Saw, 550},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::int16_t> samples = Synthesize(OneNote(c.wave, c.hz, 1.0));
    ASSERT_EQ(samples.size(), 22050u);
    EXPECT_NEAR(RisingZeroCrossings(samples), c.hz, 1);
    EXPECT_NEAR(Loudest(samples, 0, samples.size()), 0.5 * 32767, 1);
    // The attack and the release keep both ends from clicking.
    EXPECT_EQ(samples.front(), 0);
    EXPECT_LT(std::abs(samples.back()), 400);
  }
}

// Each window is a tenth of a second: about 850 Hz on average over the last one gives 85
// crossings.
TEST(Synth, GlideAndDecayShapeTheNote) {
  Sound sound = OneNote(Wave::Sine, 440, 1.0);
  sound.voices[0].glide = 12;  // an octave up over the note
  const std::vector<std::int16_t> gliding = Synthesize(sound);
  // 440 Hz rising to 466 over the first tenth, 821 to 880 over the last.
  EXPECT_NEAR(RisingZeroCrossings(gliding, 0, 2205), 45, 1);
  EXPECT_NEAR(RisingZeroCrossings(gliding, 19845, 22050), 85, 1);

  // The glide goes back to 0 so that only the decay shapes this second sound.
  sound.voices[0].glide = 0;
  sound.voices[0].decay = 0.1;
  const std::vector<std::int16_t> fading = Synthesize(sound);
  EXPECT_LT(Loudest(fading, 11025, 22050) * 20, Loudest(fading, 0, 11025));
}

TEST(Synth, ALoopCarriesWhatRingsPastItsEndToItsStartWithoutAJump) {
  Sound sound = OneNote(Wave::Sine, 441, 1.0);
  sound.seconds = 1;
  // The note sounds from 0.5 s to 1.5 s in a track of 1 s, so its last half second lands on
  // samples 0 to 11024. Looking only at the first 10000 stays clear of the note's own start at
  // 11025.
  sound.voices[0].notes[0].at = 0.5;  // rings half a second past the end
  sound.loop = true;
  const std::vector<std::int16_t> looped = Synthesize(sound);
  ASSERT_EQ(looped.size(), 22050u);
  EXPECT_GT(Loudest(looped, 0, 10000), 15000);
  // Last sample to first is the step heard at the seam; it may be no larger than the steps inside
  // the track.
  EXPECT_LE(std::abs(looped.front() - looped.back()), LargestStep(looped));

  sound.loop = false;  // the same track cut at its end: its first half is silent
  const std::vector<std::int16_t> cut = Synthesize(sound);
  ASSERT_EQ(cut.size(), 22050u);
  EXPECT_EQ(Loudest(cut, 0, 11025), 0);
}

TEST(Synth, NoiseFollowsItsSeedAndItsFilter) {
  Sound sound = OneNote(Wave::Noise, 0, 0.5);
  const std::vector<std::int16_t> first = Synthesize(sound);
  EXPECT_EQ(Synthesize(sound), first);
  sound.voices[0].seed = 2;
  EXPECT_NE(Synthesize(sound), first);
  sound.voices[0].lowpass = 200;
  // A low filter leaves far fewer crossings than white noise has.
  EXPECT_LT(RisingZeroCrossings(Synthesize(sound)) * 2, RisingZeroCrossings(first));
}

TEST(Synth, ASilentSoundStaysSilent) {
  Sound sound;
  sound.seconds = 0.1;
  const std::vector<std::int16_t> samples = Synthesize(sound);
  ASSERT_EQ(samples.size(), 2205u);
  EXPECT_EQ(Loudest(samples, 0, samples.size()), 0);
  EXPECT_TRUE(Synthesize(Sound{}).empty());
}

TEST(WavFile, SdlReadsBackMono16BitSamples) {
  const std::vector<std::int16_t> samples = {0, 1000, -32768, 32767, -1};
  const std::vector<std::uint8_t> bytes = EncodeWav(samples, 22050);
  SDL_AudioSpec spec{};
  Uint8* data = nullptr;
  Uint32 length = 0;
  ASSERT_NE(SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &spec, &data, &length),
            nullptr)
      << SDL_GetError();
  EXPECT_EQ(spec.freq, 22050);
  EXPECT_EQ(spec.channels, 1);
  EXPECT_EQ(spec.format, AUDIO_S16LSB);
  ASSERT_EQ(length, samples.size() * 2);
  for (size_t i = 0; i < samples.size(); ++i) {
    // WAV stores the low byte first: 1000 is 232 + 3 * 256. The cast restores the sign, turning
    // 0x8000 into -32768.
    EXPECT_EQ(static_cast<std::int16_t>(data[2 * i] | (data[2 * i + 1] << 8)), samples[i]) << i;
  }
  SDL_FreeWAV(data);
}

}  // namespace
}  // namespace qv::assetgen
