#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <thread>
#include <unordered_map>

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/sound/Audio.h"
#include "platform/sound/Mixer.h"
#include "platform/sound/VorbisLibrary.h"

namespace qv {

// Sound through our own mixer on SDL's audio device. Nothing is loaded or
// opened until Start: the engine starts sound once the first frame is out.
// Music asked for before then begins when sound starts; a clip asked for
// before then is not heard. A sound is decoded the first time it plays and
// kept (the music track until other music is asked for); the music, 16 s
// long, is decoded on a thread of its own and starts once it is read, so
// that no frame waits for it (in the browser, which has no threads, the
// frame that starts sound decodes it). When the audio device cannot be had, the game
// plays on in silence after one error line; without the Ogg Vorbis decoder,
// so do the Ogg sounds.
class MixerAudio final : public Audio {
 public:
  // The rate the baker writes every sound at, and so the rate the mixer runs at.
  static constexpr int kDeviceRate = 22050;

  MixerAudio(Log& log, const Resources& resources) : log_(&log), resources_(&resources) {}
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  void Start() override;
  bool open() const { return device_ != 0; }

 protected:
  void StartClip(std::string_view path, float volume) override;
  void StartMusic(std::string_view path, float volume) override;
  void HaltMusic() override;

 private:
  static void Fill(void* self, Uint8* stream, int length);

  // The sound behind a path, decoded at first use; null when it is missing
  // or unreadable (one error line the first time).
  std::unique_ptr<Samples> Read(std::string_view path);
  const Samples* Clip(std::string_view path);
  void BeginMusic();
  void WaitForMusicReader();

  Log* log_;
  const Resources* resources_;
  bool started_ = false;
  SDL_AudioDeviceID device_ = 0;  // set once sound is open
  int rate_ = 0;
  const VorbisLibrary* vorbis_ = nullptr;
  Mixer mixer_;  // touched by the game only with the device locked
  std::unordered_map<std::string, std::unique_ptr<Samples>> clips_;
  // The last music track asked for, kept after it halts: the sound switch
  // turned back on plays it again without decoding it again. The reader
  // thread sets `track_` and the game sets `musicWanted_` and `musicStep_`,
  // each with the device locked.
  std::string trackPath_;
  std::unique_ptr<Samples> track_;
  bool musicWanted_ = false;
  int musicStep_ = 0;
  float musicVolume_ = 1;
  std::thread musicReader_;
};

}  // namespace qv
