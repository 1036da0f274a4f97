#include "platform/sound/MixerAudio.h"

#include <cstdint>
#include <utility>

#include "platform/sound/SoundFile.h"
#include "platform/time/Beside.h"
#include "platform/time/StartupTrace.h"

namespace qv {
namespace {

constexpr Uint16 kFramesPerBuffer = 512;  // 23 ms: short enough for a tap's sound to feel at once

// Holds the device's callback off while the game changes what plays.
class DeviceLock {
 public:
  explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
  ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

 private:
  SDL_AudioDeviceID device_;
};

}  // namespace

void MixerAudio::Start() {
  if (started_) return;
  started_ = true;
  StartupMark("sound-start");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log_->Error(std::string("Audio: no sound device, playing silently: ") + SDL_GetError());
    return;
  }
  // Stereo 16-bit at the sounds' own rate exactly: SDL converts for a device
  // that wants otherwise, as it plays, so the mixer has one format and the
  // game's sounds need no resampling when they are decoded.
  SDL_AudioSpec want{};
  want.freq = kDeviceRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = kFramesPerBuffer;
  want.callback = &MixerAudio::Fill;
  want.userdata = this;
  SDL_AudioSpec have;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    log_->Error(std::string("Audio: no sound device, playing silently: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  rate_ = have.freq;
  std::string problem;
  vorbis_ = VorbisLibrary::Load(problem);
  if (!vorbis_) log_->Error("Audio: no Ogg Vorbis decoder, its sounds stay silent: " + problem);
  BeginMusic();
  SDL_PauseAudioDevice(device_, 0);
  StartupMark("sound-open");
}

MixerAudio::~MixerAudio() {
  if (!device_) return;
  WaitForMusicReader();
  SDL_CloseAudioDevice(device_);  // the callback has stopped once this returns
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// SDL's audio thread, with the device locked: it mixes into the buffer in
// place, allocating nothing.
void MixerAudio::Fill(void* self, Uint8* stream, int length) {
  auto* audio = static_cast<MixerAudio*>(self);
  audio->mixer_.Mix(reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(length) / 4);
}

std::unique_ptr<Samples> MixerAudio::Read(std::string_view path) {
  auto file = resources_->Locate(path, {".ogg", ".wav"});
  if (!file) return nullptr;
  std::string problem;
  std::optional<Samples> samples = ReadSoundFile(*file, rate_, vorbis_, problem);
  if (!samples) {
    log_->Error("Audio: cannot read " + file->string() + ": " + problem);
    return nullptr;
  }
  return std::make_unique<Samples>(std::move(*samples));
}

const Samples* MixerAudio::Clip(std::string_view path) {
  const std::string key(path);
  if (auto it = clips_.find(key); it != clips_.end()) return it->second.get();
  return clips_.emplace(key, Read(path)).first->second.get();
}

void MixerAudio::StartClip(std::string_view path, float volume) {
  if (!device_) return;
  if (const Samples* clip = Clip(path)) {
    const DeviceLock lock(device_);
    mixer_.PlayClip(*clip, Mixer::Volume(volume));  // all channels busy: the clip is dropped
  }
}

void MixerAudio::StartMusic(std::string_view, float volume) {
  musicVolume_ = volume;
  if (device_) BeginMusic();
}

void MixerAudio::BeginMusic() {
  if (music().empty()) return;
  if (trackPath_ != music()) {
    WaitForMusicReader();
    {
      const DeviceLock lock(device_);
      mixer_.PlayMusic(nullptr, 0);
    }
    track_.reset();  // nothing plays it now, and no reader writes it
    trackPath_ = music();
    musicReader_ = RunBeside([this, path = trackPath_] {
      std::unique_ptr<Samples> track = Read(path);
      SDL_TLSCleanup();  // SDL's error text for a file that could not be read, kept per thread
      const DeviceLock lock(device_);
      track_ = std::move(track);
      if (musicWanted_) mixer_.PlayMusic(track_.get(), musicStep_);
    });
  }
  // A track still being read starts as soon as it is read.
  const DeviceLock lock(device_);
  musicWanted_ = true;
  musicStep_ = Mixer::Volume(musicVolume_);
  mixer_.PlayMusic(track_.get(), musicStep_);
}

void MixerAudio::HaltMusic() {
  if (!device_) return;
  const DeviceLock lock(device_);
  musicWanted_ = false;
  mixer_.PlayMusic(nullptr, 0);
}

void MixerAudio::WaitForMusicReader() {
  if (musicReader_.joinable()) musicReader_.join();
}

}  // namespace qv
