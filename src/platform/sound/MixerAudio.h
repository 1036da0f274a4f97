#pragma once

#include <SDL_mixer.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/sound/Audio.h"

namespace qv {

// Sound through SDL2_mixer. When the audio device cannot be opened the game
// plays on in silence after one error line.
class MixerAudio final : public Audio {
 public:
  MixerAudio(Log& log, const Resources& resources);
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  bool open() const { return open_; }

 protected:
  void StartClip(std::string_view path, float volume) override;
  void StartMusic(std::string_view path, float volume) override;
  void HaltMusic() override;

 private:
  struct ChunkDeleter {
    void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
  };
  struct MusicDeleter {
    void operator()(Mix_Music* m) const { Mix_FreeMusic(m); }
  };

  Mix_Chunk* Clip(std::string_view path);

  Log* log_;
  const Resources* resources_;
  bool open_ = false;
  std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> clips_;
  std::unique_ptr<Mix_Music, MusicDeleter> music_;
};

}  // namespace qv
