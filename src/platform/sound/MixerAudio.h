#pragma once

#include <SDL_mixer.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/sound/Audio.h"
#include "platform/sound/MixerLibrary.h"

namespace qv {

// Sound through SDL2_mixer. Nothing is loaded or opened until Start: the
// engine starts sound once the first frame is out. Music asked for before
// then begins when sound starts; a clip asked for before then is not heard.
// A clip is decoded the first time it plays and kept. When the mixer or the
// audio device cannot be had, the game plays on in silence after one error
// line.
class MixerAudio final : public Audio {
 public:
  MixerAudio(Log& log, const Resources& resources) : log_(&log), resources_(&resources) {}
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  void Start() override;
  bool open() const { return mix_ != nullptr; }

 protected:
  void StartClip(std::string_view path, float volume) override;
  void StartMusic(std::string_view path, float volume) override;
  void HaltMusic() override;

 private:
  struct ChunkDeleter {
    const MixerLibrary* mix;
    void operator()(Mix_Chunk* c) const { mix->FreeChunk(c); }
  };
  struct MusicDeleter {
    const MixerLibrary* mix;
    void operator()(Mix_Music* m) const { mix->FreeMusic(m); }
  };

  Mix_Chunk* Clip(std::string_view path);
  void BeginMusic();

  Log* log_;
  const Resources* resources_;
  bool started_ = false;
  const MixerLibrary* mix_ = nullptr;  // set once sound is open
  std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> clips_;
  std::unique_ptr<Mix_Music, MusicDeleter> track_{nullptr, MusicDeleter{nullptr}};  // the music playing
  float musicVolume_ = 1;
};

}  // namespace qv
