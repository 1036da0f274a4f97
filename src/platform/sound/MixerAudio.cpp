#include "platform/sound/MixerAudio.h"

#include <SDL.h>

#include <algorithm>

namespace qv {
namespace {
int MixVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME); }
}  // namespace

void MixerAudio::Start() {
  if (started_) return;
  started_ = true;
  std::string problem;
  const MixerLibrary* mix = MixerLibrary::Load(problem);
  if (!mix) {
    log_->Error("Audio: no mixer, playing silently: " + problem);
    return;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log_->Error(std::string("Audio: no sound device, playing silently: ") + SDL_GetError());
    return;
  }
  if (mix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log_->Error(std::string("Audio: no sound device, playing silently: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  mix->Init(MIX_INIT_OGG);
  mix_ = mix;
  track_.get_deleter().mix = mix;
  BeginMusic();
}

MixerAudio::~MixerAudio() {
  if (!mix_) return;
  mix_->HaltMusic();
  mix_->HaltChannel(-1);
  track_.reset();
  clips_.clear();
  mix_->CloseAudio();
  mix_->Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::Clip(std::string_view path) {
  const std::string key(path);
  if (auto it = clips_.find(key); it != clips_.end()) return it->second.get();
  auto file = resources_->Locate(path, {".ogg", ".wav"});
  if (!file) return nullptr;
  Mix_Chunk* chunk = mix_->LoadWAV_RW(SDL_RWFromFile(file->c_str(), "rb"), 1);
  if (!chunk) log_->Error("Audio: cannot read " + file->string() + ": " + SDL_GetError());
  return clips_.emplace(key, std::unique_ptr<Mix_Chunk, ChunkDeleter>(chunk, ChunkDeleter{mix_}))
      .first->second.get();
}

void MixerAudio::StartClip(std::string_view path, float volume) {
  if (!mix_) return;
  if (Mix_Chunk* chunk = Clip(path)) {
    mix_->VolumeChunk(chunk, MixVolume(volume));
    mix_->PlayChannelTimed(-1, chunk, 0, -1);
  }
}

void MixerAudio::StartMusic(std::string_view, float volume) {
  musicVolume_ = volume;
  if (mix_) BeginMusic();
}

void MixerAudio::BeginMusic() {
  if (music().empty()) return;
  auto file = resources_->Locate(music(), {".ogg", ".wav"});
  if (!file) return;
  track_.reset(mix_->LoadMUS(file->c_str()));
  if (!track_) {
    log_->Error("Audio: cannot read " + file->string() + ": " + SDL_GetError());
    return;
  }
  mix_->VolumeMusic(MixVolume(musicVolume_));
  mix_->PlayMusic(track_.get(), -1);
}

void MixerAudio::HaltMusic() {
  if (!mix_) return;
  mix_->HaltMusic();
  track_.reset();
}

}  // namespace qv
