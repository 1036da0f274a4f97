// Sounds as short scores: voices of note names on a grid of steps, each voice
// one oscillator or noise with its envelope.

#include <cmath>
#include <sstream>
#include <string>

#include "assetgen/NotePitch.h"
#include "assetgen/Recipes.h"

namespace qv::assetgen {
namespace {

// Far beyond any clip or loop of the game; guards against a typo baking minutes.
constexpr double kMaxSeconds = 60;

// Matching is exact and case-sensitive; no value lets ReadVoice word the error with the name it
// was given.
std::optional<Wave> WaveNamed(const std::string& name) {
  if (name == "sine") return Wave::Sine;
  if (name == "triangle") return Wave::Triangle;
  if (name == "square") return Wave::Square;
  if (name == "saw") return Wave::Saw;
  if (name == "noise") return Wave::Noise;
  return std::nullopt;
}

// A chord token "C4+E4+G4"; "x" is a hit of a noise voice. Empty on a fault.
std::vector<double> ReadChord(const Fields& voice, const std::string& token, Wave wave) {
  std::vector<double> pitches;
  std::stringstream parts(token);
  // Splitting at '+' keeps the pitches in their written order; one bad part drops the whole chord.
  for (std::string part; std::getline(parts, part, '+');) {
    if (wave == Wave::Noise) {
      if (part != "x") {
        voice.Fail("notes", "\"" + part + "\" in a noise voice: its hits are 'x'");
        return {};
      }
      // The pitch 0 stands for the hit. Synthesize renders one tone for each pitch, so a hit with
      // no pitch would be silent, and ReadNotes would take the empty list for a fault.
      pitches.push_back(0);
      continue;
    }
    const auto pitch = NotePitch(part);
    if (!pitch) {
      voice.Fail("notes", "\"" + part + "\" is not a note (a name like C4, F#3 or Bb5; '.' rests, '-' holds)");
      return {};
    }
    pitches.push_back(*pitch);
  }
  return pitches;
}

// "C5 E5 - . G5": one token a step; '-' holds the note before, '.' rests,
// '|' marks a bar and takes no time.
std::vector<Note> ReadNotes(const Fields& voice, Wave wave) {
  const std::string text = voice.Text("notes");
  const double step = voice.Number("step");
  const double gate = voice.Number("gate", 1);
  if (step <= 0 || gate <= 0) {
    voice.Fail(step <= 0 ? "step" : "gate", "must be above 0");
    return {};
  }
  std::vector<Note> notes;
  double at = voice.Number("at", 0);
  // True while the last timed token was a note or its hold, so a '-' at the start or after a '.'
  // lengthens nothing and only passes a step. With a step of 0.25, "C5 E5 - . G5" puts C5 at 0, E5
  // at 0.25 for 0.5 seconds and G5 at 1.
  bool holding = false;
  std::stringstream tokens(text);
  for (std::string token; tokens >> token;) {
    if (token == "|") continue;
    if (token == "-") {
      if (holding) notes.back().length += step;
    } else if (token == ".") {
      holding = false;
    } else {
      std::vector<double> chord = ReadChord(voice, token, wave);
      // ReadChord has already reported the fault; the voice then gets no notes rather than half
      // its score.
      if (chord.empty()) return {};
      notes.push_back({at, step, std::move(chord)});
      holding = true;
    }
    at += step;
  }
  // The gate comes last so that it scales the held length too: two steps of 0.25 with a gate of
  // 0.5 sound for 0.25 seconds. Start times stay on the grid, and a gate above 1 lets notes
  // overlap.
  for (Note& note : notes) note.length *= gate;
  return notes;
}

// The wave is settled first because ReadNotes needs it to tell hits from note names. An unknown
// wave returns a voice without notes, which adds nothing to the sound's length.
Voice ReadVoice(const Fields& f) {
  Voice voice;
  const std::string waveName = f.Text("wave");
  const auto wave = WaveNamed(waveName);
  if (!wave) {
    f.Fail("wave", "unknown wave \"" + waveName + "\" (sine, triangle, square, saw or noise)");
    return voice;
  }
  voice.wave = *wave;
  voice.volume = f.Number("volume", 1);
  voice.attack = f.Number("attack", static_cast<float>(voice.attack));
  voice.decay = f.Number("decay", 0);
  voice.release = f.Number("release", static_cast<float>(voice.release));
  voice.glide = f.Number("glide", 0);
  voice.lowpass = f.Number("lowpass", 0);
  voice.seed = static_cast<std::uint32_t>(f.Has("seed") ? f.IntegerIn("seed", 0, 1 << 30) : 1);
  voice.notes = ReadNotes(f, voice.wave);
  return voice;
}

// An unknown format is reported and then read as WAV, so the rest of the entry can still be
// checked.
SoundFormat ReadFormat(const Fields& entry) {
  const std::string format = entry.Text("format", "wav");
  if (format == "ogg") return SoundFormat::Ogg;
  if (format != "wav") entry.Fail("format", "unknown format \"" + format + "\" (wav or ogg)");
  return SoundFormat::Wav;
}

// Read raw because only a JSON boolean counts: 1 or "true" in quotes is reported and taken as
// false.
bool ReadLoop(const Fields& entry) {
  const nlohmann::json* loop = entry.Raw("loop");
  if (loop == nullptr) return false;
  if (loop->is_boolean()) return loop->get<bool>();
  entry.Fail("loop", "expected true or false, got " + loop->dump());
  return false;
}

// The semitones of a series: one sound for each, named name1, name2, ...
std::vector<int> ReadTranspose(const Fields& entry) {
  const nlohmann::json* list = entry.Raw("transpose");
  if (list == nullptr) return {};
  std::vector<int> steps;
  // An empty list is a fault too, since to the caller an empty result means there is no series.
  if (list->is_array() && !list->empty()) {
    for (const nlohmann::json& step : *list) {
      // Stopping here leaves fewer steps than the list holds, which the size check turns into the
      // error: [0, 1.5, 3] gives 1 of 3.
      if (!step.is_number_integer()) break;
      steps.push_back(step.get<int>());
    }
    if (steps.size() == list->size()) return steps;
  }
  entry.Fail("transpose", "expected a list of whole numbers of semitones, got " + list->dump());
  return {};
}

// Works on a copy, so each step of a series counts from the sound as written and steps do not add
// up. Twelve semitones double a pitch, 440 to 880 Hz; a noise hit's 0 stays 0.
Sound Transposed(const Sound& sound, int semitones) {
  Sound copy = sound;
  const double factor = std::pow(2.0, semitones / 12.0);
  for (Voice& voice : copy.voices) {
    for (Note& note : voice.notes) {
      for (double& pitch : note.pitches) pitch *= factor;
    }
  }
  return copy;
}

}  // namespace

// Folder and rate hold for the whole recipe. An entry is read on after a fault, so one run can
// report several.
void ReadSoundsRecipe(const Fields& recipe, Recipes& recipes) {
  const std::string folder = recipe.Text("folder");
  const int rate = recipe.Has("rate") ? recipe.IntegerIn("rate", 8000, 48000) : 22050;
  for (const Fields& entry : recipe.Objects("sounds")) {
    Sound sound;
    sound.recipe = recipe.File();
    sound.rate = rate;
    sound.loop = ReadLoop(entry);
    sound.format = ReadFormat(entry);
    const char* extension = sound.format == SoundFormat::Ogg ? ".ogg" : ".wav";
    sound.seconds = entry.Number("seconds", 0);
    sound.peak = entry.Number("peak", static_cast<float>(sound.peak));
    if (sound.peak <= 0 || sound.peak > 1) entry.Fail("peak", "must be above 0 and at most 1");
    // What rings past the end of a loop wraps to its start, so the last note cannot tell where the
    // track ends.
    if (sound.loop && sound.seconds <= 0) entry.Fail("seconds", "a loop needs its length");
    for (const Fields& voice : entry.Objects("voices")) sound.voices.push_back(ReadVoice(voice));
    // Length looks at the voices when no seconds are set, so this check must follow their reading.
    // A last note at 58 lasting 3 seconds gives 61 and fails.
    if (sound.seconds < 0 || Length(sound) > kMaxSeconds) {
      entry.Fail(sound.seconds < 0 ? "seconds" : "voices", "a sound lasts from 0 to 60 seconds");
    }
    const std::string name = entry.Text("name");
    const std::vector<int> transpose = ReadTranspose(entry);
    if (transpose.empty()) {
      sound.output = OutputPath(entry, "name", folder, name, extension);
      if (!sound.output.empty()) recipes.sounds.push_back(std::move(sound));
      continue;
    }
    for (std::size_t i = 0; i < transpose.size(); ++i) {
      Sound step = Transposed(sound, transpose[i]);
      // Names count from 1 in list order, whatever the semitones: "hit" with [0, 3] gives hit1 and
      // hit2.
      step.output = OutputPath(entry, "name", folder, name + std::to_string(i + 1), extension);
      if (!step.output.empty()) recipes.sounds.push_back(std::move(step));
    }
  }
}

}  // namespace qv::assetgen
