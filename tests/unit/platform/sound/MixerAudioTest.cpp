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

class DiskMixer : public ::testing::Test {
 protected:
  DiskMixer() : resources_(log_, Resources::BesideExecutable()) { log_.SetCapture(true); }

  // Lets `before` ask for sound before the mixer starts, starts it on the disk
  // driver, lets `play` ask for sound, and returns the first second or so of
  // what was mixed.
  std::vector<std::int16_t> Mixed(const std::function<void(MixerAudio&)>& before,
                                  const std::function<void(MixerAudio&)>& play) {
    const fs::path file = folder_.path() / "mixed.raw";
    const ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    const ScopedEnv output("SDL_DISKAUDIOFILE", file.string());
    const ScopedEnv delay("SDL_DISKAUDIODELAY", "1");  // ms a buffer: faster than real time
    {
      MixerAudio audio(log_, resources_);
      before(audio);
      // Nothing is loaded or opened before the start: the first frame does not wait for sound.
      EXPECT_FALSE(audio.open());
      EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
      audio.Start();
      EXPECT_TRUE(audio.open()) << SDL_GetError();
      if (!audio.open()) return {};
      play(audio);
      // 44100 stereo 16-bit frames a second; the deadline only stops a hang.
      constexpr std::uintmax_t kSecondOfOutput = 44100 * 4;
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
    ASSERT_GE(mixed.size(), 44100u * 2);
    const int loudest = std::abs(int{*std::max_element(
        mixed.begin(), mixed.end(), [](std::int16_t a, std::int16_t b) { return std::abs(int{a}) < std::abs(int{b}); })});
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
