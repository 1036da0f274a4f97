#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv {

// Sound: one-shot clips and one looping music track, by resource path
// ("Sounds/merge"). What was asked is recorded, so tests can hear a silent run.
class Audio {
 public:
  virtual ~Audio() = default;

  // Brings the sound device up; the engine calls it once the first frame is
  // out, so that start-up shows that frame first. Music asked for earlier
  // begins then.
  virtual void Start() {}

  void PlayClip(std::string_view path, float volume = 1);
  void PlayMusic(std::string_view path, float volume = 1);
  void StopMusic();
  bool musicPlaying() const { return !music_.empty(); }
  const std::string& music() const { return music_; }
  const std::vector<std::string>& clipsPlayed() const { return clipsPlayed_; }

 protected:
  virtual void StartClip(std::string_view path, float volume) = 0;
  virtual void StartMusic(std::string_view path, float volume) = 0;
  virtual void HaltMusic() = 0;

 private:
  std::string music_;
  std::vector<std::string> clipsPlayed_;
};

// The backend of headless runs and machines without a sound card.
class SilentAudio final : public Audio {
 protected:
  void StartClip(std::string_view, float) override {}
  void StartMusic(std::string_view, float) override {}
  void HaltMusic() override {}
};

}  // namespace qv
