// The baked clips and the music really reach the mixer's output: SDL's disk
// audio driver writes everything mixed into a file, which the test reads.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "assetgen/OggFile.h"
#include "assetgen/WavFile.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/sound/MixerAudio.h"
#include "support/TestFiles.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// Puts an environment variable for the test's length and puts back what was there.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

int Loudest(const std::vector<std::int16_t>& samples) {
  int loudest = 0;
  for (std::int16_t s : samples) loudest = std::max(loudest, std::abs(int{s}));
  return loudest;
}

class DiskMixer : public ::testing::Test {
 protected:
  DiskMixer() : resources_(log_, Resources::BesideExecutable()) { log_.SetCapture(true); }

  // Lets `before` ask for sound before the mixer starts, starts it on the disk
  // driver, lets `play` ask for sound, and returns the first second or so of
  // what was mixed.
  std::vector<std::int16_t> Mixed(const std::function<void(MixerAudio&)>& before,
                                  const std::function<void(MixerAudio&)>& play) {
    return Mixed(resources_, before, play);
  }
  std::vector<std::int16_t> Mixed(const Resources& from, const std::function<void(MixerAudio&)>& before,
                                  const std::function<void(MixerAudio&)>& play) {
    const fs::path file = folder_.path() / "mixed.raw";
    const ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    const ScopedEnv output("SDL_DISKAUDIOFILE", file.string());
    // ms a buffer: faster than real time, yet slow enough for a track decoded as it starts to be heard at once
    const ScopedEnv delay("SDL_DISKAUDIODELAY", "5");
    {
      MixerAudio audio(log_, from);
      before(audio);
      // Nothing is loaded or opened before the start: the first frame does not wait for sound.
      EXPECT_FALSE(audio.open());
      EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
      audio.Start();
      EXPECT_TRUE(audio.open()) << SDL_GetError();
      if (!audio.open()) return {};
      play(audio);
      // Stereo 16-bit frames at the device's rate; the deadline only stops a hang.
      constexpr std::uintmax_t kSecondOfOutput = MixerAudio::kDeviceRate * 4;
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
      std::error_code error;
      while (fs::file_size(file, error) < kSecondOfOutput && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
    }
    const auto bytes = test::ReadBytes(file);
    std::vector<std::int16_t> samples(bytes.size() / 2);
    for (size_t i = 0; i < samples.size(); ++i) {
      samples[i] = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[2 * i]) |
                                             (static_cast<std::uint8_t>(bytes[2 * i + 1]) << 8));
    }
    return samples;
  }

  test::TempFolder folder_;
  Log log_;
  Resources resources_;
};

// Sounds written by the test, at the device's rate so that what is mixed can
// be read back sample for sample: a steady level of 1000 for half a second
// ("Sounds/level", WAV), a tone a quarter second long ("Sounds/tone", Ogg
// Vorbis), and files that are neither.
class FixtureMixer : public DiskMixer {
 protected:
  FixtureMixer() : fixtures_(log_, folder_.path() / "resources") {
    const fs::path sounds = folder_.path() / "resources" / "Sounds";
    fs::create_directories(sounds);
    const std::vector<std::int16_t> level(kRate / 2, kLevel);
    const auto wav = assetgen::EncodeWav(level, kRate);
    test::WriteBytes(sounds / "level.wav", std::string(wav.begin(), wav.end()));
    std::vector<std::int16_t> tone(kRate / 4);
    for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = (i / 50) % 2 ? 8000 : -8000;
    const auto ogg = assetgen::EncodeOgg(tone, kRate);
    EXPECT_TRUE(ogg);
    if (ogg) test::WriteBytes(sounds / "tone.ogg", std::string(ogg->begin(), ogg->end()));
    test::WriteBytes(sounds / "brokenwav.wav", "RIFF and then nothing a WAV reader can use");
    test::WriteBytes(sounds / "brokenogg.ogg", "OggS and then nothing a decoder can use");
  }

  std::vector<std::int16_t> Played(const std::function<void(MixerAudio&)>& play) {
    return Mixed(fixtures_, [](MixerAudio&) {}, play);
  }

  int ErrorLines() const {
    int lines = 0;
    for (const LogLine& line : log_.Captured()) lines += line.level == LogLevel::Error;
    return lines;
  }

  static constexpr int kRate = MixerAudio::kDeviceRate;
  static constexpr std::int16_t kLevel = 1000;
  Resources fixtures_;
};

TEST_F(FixtureMixer, ClipsPlayingTogetherAreSummedAtTheirVolumes) {
  const struct {
    const char* what;
    std::function<void(MixerAudio&)> play;
    int loudest;
  } cases[] = {
      {"one clip", [](MixerAudio& a) { a.PlayClip("Sounds/level"); }, kLevel},
      {"the clip at half volume", [](MixerAudio& a) { a.PlayClip("Sounds/level", 0.5f); }, kLevel / 2},
      {"two clips at once",
       [](MixerAudio& a) {
         a.PlayClip("Sounds/level");
         a.PlayClip("Sounds/level");
       },
       2 * kLevel},
      {"more clips than channels: the extra ones dropped",
       [](MixerAudio& a) {
         for (int i = 0; i < Mixer::kChannels + 4; ++i) a.PlayClip("Sounds/level");
       },
       Mixer::kChannels * kLevel},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Loudest(Played(c.play)), c.loudest);
  }
  EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(FixtureMixer, MusicLoopsPastItsEndHaltsAtOnceAndPlaysAgain) {
  const std::vector<std::int16_t> looping = Played([](MixerAudio& a) { a.PlayMusic("Sounds/tone", 0.5f); });
  ASSERT_GE(looping.size(), std::size_t{kRate} * 2);
  // The track is a quarter second long; its fourth time round still plays.
  const std::vector<std::int16_t> fourthTime(looping.begin() + kRate * 3 / 2, looping.begin() + kRate * 2);
  EXPECT_GT(Loudest(fourthTime), 2000);
  EXPECT_LT(Loudest(looping), 6000) << "the music plays at its volume";

  const std::vector<std::int16_t> halted = Played([](MixerAudio& a) {
    a.PlayMusic("Sounds/tone");
    a.StopMusic();
  });
  EXPECT_EQ(Loudest(halted), 0);
  const std::vector<std::int16_t> again = Played([](MixerAudio& a) {
    a.PlayMusic("Sounds/tone");
    a.StopMusic();
    a.PlayMusic("Sounds/tone");
  });
  EXPECT_GT(Loudest(again), 2000) << "music halted and asked for again plays";
  const std::vector<std::int16_t> replaced = Played([](MixerAudio& a) {
    a.PlayMusic("Sounds/tone");
    a.PlayMusic("Sounds/level");
  });
  // The mixer runs on its own thread and may mix a buffer of the first track
  // between the two asks; from a quarter second on only the second one plays.
  ASSERT_GE(replaced.size(), std::size_t{kRate} * 2);
  const std::vector<std::int16_t> afterTheSwitch(replaced.begin() + kRate / 2, replaced.end());
  EXPECT_EQ(Loudest(afterTheSwitch), kLevel) << "other music asked for takes the first one's place";
  EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(FixtureMixer, ABrokenFileGivesOneErrorLineAndSilenceAndSoundGoesOn) {
  for (const char* broken : {"Sounds/brokenwav", "Sounds/brokenogg"}) {
    SCOPED_TRACE(broken);
    log_.ClearCaptured();
    const std::string path = broken;
    const std::vector<std::int16_t> asBrokenClip = Played([&](MixerAudio& a) {
      a.PlayClip(path);
      a.PlayClip(path);
    });
    EXPECT_EQ(Loudest(asBrokenClip), 0);
    EXPECT_EQ(ErrorLines(), 1) << "the second play of a broken clip writes nothing more";
    EXPECT_TRUE(log_.Contains("cannot read"));

    log_.ClearCaptured();
    const std::vector<std::int16_t> asBrokenMusic = Played([&](MixerAudio& a) {
      a.PlayMusic(path);
      a.PlayClip("Sounds/level");
    });
    EXPECT_EQ(Loudest(asBrokenMusic), kLevel) << "a clip after broken music is heard";
    EXPECT_EQ(ErrorLines(), 1);
  }
}

TEST_F(DiskMixer, WhatIsPlayedIsMixedAndNothingElse) {
  ASSERT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "audio left open: the driver could not be chosen";
  const auto nothing = [](MixerAudio&) {};
  const struct {
    const char* what;
    std::function<void(MixerAudio&)> before;  // asked before the mixer starts
    std::function<void(MixerAudio&)> play;
    bool heard;
  } cases[] = {
      {"a clip", nothing, [](MixerAudio& a) { a.PlayClip("Sounds/hit"); }, true},
      {"the music", nothing, [](MixerAudio& a) { a.PlayMusic("Sounds/music"); }, true},
      {"nothing", nothing, nothing, false},
      {"a clip that does not exist", nothing, [](MixerAudio& a) { a.PlayClip("Sounds/none"); }, false},
      {"the music asked for before the start", [](MixerAudio& a) { a.PlayMusic("Sounds/music"); }, nothing, true},
      {"the music asked for and stopped before the start",
       [](MixerAudio& a) {
         a.PlayMusic("Sounds/music");
         a.StopMusic();
       },
       nothing, false},
      {"a clip asked for before the start", [](MixerAudio& a) { a.PlayClip("Sounds/hit"); }, nothing, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::int16_t> mixed = Mixed(c.before, c.play);
    ASSERT_GE(mixed.size(), MixerAudio::kDeviceRate * 2u);
    const int loudest = Loudest(mixed);
    if (c.heard) {
      EXPECT_GT(loudest, 1000);
    } else {
      EXPECT_EQ(loudest, 0);
    }
  }
  EXPECT_FALSE(log_.Contains("cannot read"));
}

}  // namespace
}  // namespace qv
