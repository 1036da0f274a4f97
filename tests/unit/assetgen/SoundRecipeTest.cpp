// A sounds recipe read into notes: the step grid, holds, rests, chords and the
// transposed series.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "assetgen/NotePitch.h"
#include "assetgen/Recipes.h"

namespace qv::assetgen {
namespace {

using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Frequencies are counted in equal semitones from A4 at 440 Hz: C#5 lies four above it, so 440 *
// 2^(4/12) = 554.365. Names that must give no pitch include a letter past G, a missing octave, a
// lower-case letter, a second octave digit and C9, although C8 is still accepted.
TEST(NotePitch, NamesGiveEqualTemperedFrequencies) {
  const struct {
    const char* name;
    std::optional<double> hz;
  } cases[] = {
      {"A4", 440.0},  {"C4", 261.626}, {"C#5", 554.365}, {"Bb3", 233.082}, {"A0", 27.5},  {"C8", 4186.01},
      {"E#4", 349.228},  // E sharp is F
      {"H4", std::nullopt}, {"C", std::nullopt},  {"C9", std::nullopt},  {"C#", std::nullopt},
      {"Cx4", std::nullopt}, {"c4", std::nullopt}, {"", std::nullopt},   {"C44", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto hz = NotePitch(c.name);
    // Stops the test when only one side holds a value, so the dereference of c.hz below is sound
    // whenever hz is set.
    ASSERT_EQ(hz.has_value(), c.hz.has_value());
    if (hz) {
      EXPECT_NEAR(*hz, *c.hz, 0.01);
    }
  }
}

// A diagnostic fails the test but does not end it, and whatever was loaded is still returned.
// Callers therefore assert the number of sounds before they index into them.
Recipes Read(const std::string& text) {
  Diagnostics diagnostics;
  Recipes recipes;
  LoadRecipeText(text, "sounds.json", diagnostics, recipes);
  EXPECT_THAT(diagnostics.Lines(), IsEmpty());
  return recipes;
}

TEST(SoundRecipe, TokensPlaceNotesOnTheStepGrid) {
  const Recipes recipes = Read(R"({"kind": "sounds", "folder": "Sounds", "sounds": [{"name": "tune", "voices": [
      {"wave": "triangle", "at": 0.25, "step": 0.5, "gate": 0.5, "notes": "C4 - . | E4+G4 A4"}]}]})");
  ASSERT_THAT(recipes.sounds, SizeIs(1));
  const Sound& sound = recipes.sounds[0];
  EXPECT_EQ(sound.output, "Sounds/tune.wav");
  // The recipe gives neither a rate nor a loop, so these two checks pin the defaults.
  EXPECT_EQ(sound.rate, 22050);
  EXPECT_FALSE(sound.loop);
  ASSERT_THAT(sound.voices, SizeIs(1));
  const std::vector<Note>& notes = sound.voices[0].notes;
  ASSERT_THAT(notes, SizeIs(3));
  // The hold lengthens C4 to two steps, the rest leaves a gap, the bar line takes no time.
  EXPECT_DOUBLE_EQ(notes[0].at, 0.25);
  EXPECT_DOUBLE_EQ(notes[0].length, 0.5);  // two steps of 0.5 at gate 0.5
  // C4 and its hold take steps 0 and 1 and the rest takes step 2, so the chord falls on step 3:
  // 0.25 + 3 * 0.5 = 1.75.
  EXPECT_DOUBLE_EQ(notes[1].at, 1.75);
  // One note carries both pitches of the chord, in the order they are written.
  EXPECT_THAT(notes[1].pitches, ElementsAre(DoubleNear(329.628, 0.01), DoubleNear(391.995, 0.01)));
  EXPECT_DOUBLE_EQ(notes[2].at, 2.25);
  // One step of 0.5 at gate 0.5. The note sounds until 2.25 + 0.25 = 2.5, short of the end of its
  // step at 2.75.
  EXPECT_DOUBLE_EQ(notes[2].length, 0.25);
  // The track ends with its last note.
  EXPECT_DOUBLE_EQ(Length(sound), 2.5);
}

TEST(SoundRecipe, TheFormatChoosesTheEncodingAndTheFileEnding) {
  const struct {
    const char* format;  // the recipe's field, nothing when absent
    SoundFormat expected;
    const char* output;
  } cases[] = {
      {nullptr, SoundFormat::Wav, "Sounds/a.wav"},
      {"wav", SoundFormat::Wav, "Sounds/a.wav"},
      {"ogg", SoundFormat::Ogg, "Sounds/a.ogg"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format ? c.format : "absent");
    // An absent format leaves the key out of the JSON altogether, rather than writing an empty
    // value.
    const std::string format = c.format ? std::string(R"("format": ")") + c.format + "\", " : "";
    const Recipes recipes = Read(R"({"kind": "sounds", "folder": "Sounds", "sounds": [{"name": "a", )" + format +
                                 R"("voices": [{"wave": "sine", "step": 0.1, "notes": "A4"}]}]})");
    ASSERT_THAT(recipes.sounds, SizeIs(1));
    EXPECT_EQ(recipes.sounds[0].format, c.expected);
    EXPECT_EQ(recipes.sounds[0].output, c.output);
  }
  // Every sound of a series takes the series' format.
  const Recipes series = Read(R"({"kind": "sounds", "folder": "Sounds", "sounds": [{"name": "m", "format": "ogg",
      "transpose": [0, 2], "voices": [{"wave": "sine", "step": 0.1, "notes": "A4"}]}]})");
  ASSERT_THAT(series.sounds, SizeIs(2));
  // The ending of the name is the sound's place in the series, counted from 1; that it equals the
  // transposition of 2 here is chance.
  EXPECT_EQ(series.sounds[1].output, "Sounds/m2.ogg");
  EXPECT_EQ(series.sounds[1].format, SoundFormat::Ogg);
}

TEST(SoundRecipe, ATransposedSeriesIsOneSoundAStepHigherEach) {
  const Recipes recipes = Read(R"({"kind": "sounds", "folder": "Sounds", "sounds": [{"name": "merge",
      "transpose": [0, 7, 12], "voices": [{"wave": "sine", "step": 0.2, "notes": "A4"}]}]})");
  ASSERT_THAT(recipes.sounds, SizeIs(3));
  // Shifts of 0, 7 and 12 semitones from A4: 440 * 2^(7/12) = 659.255, and twelve double the
  // frequency.
  const double expected[] = {440.0, 659.255, 880.0};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(recipes.sounds[i].output, "Sounds/merge" + std::to_string(i + 1) + ".wav");
    EXPECT_NEAR(recipes.sounds[i].voices[0].notes[0].pitches[0], expected[i], 0.01);
  }
}

}  // namespace
}  // namespace qv::assetgen
