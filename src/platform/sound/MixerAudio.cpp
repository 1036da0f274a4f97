#include "platform/sound/MixerAudio.h"

#include <SDL.h>

namespace qv {
namespace {
int MixVolume(float volume) {
  const float clamped = volume < 0 ? 0 : (volume > 1 ? 1 : volume);
  return static_cast<int>(clamped * MIX_MAX_VOLUME);
}
}  // namespace

MixerAudio::MixerAudio(Log& log, const Resources& resources) : log_(&log), resources_(&resources) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log_->Error(std::string("Audio: no sound device, playing silently: ") + SDL_GetError());
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  open_ = true;
}

MixerAudio::~MixerAudio() {
  if (!open_) return;
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  music_.reset();
  clips_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::Clip(std::string_view path) {
  const std::string key(path);
  if (auto it = clips_.find(key); it != clips_.end()) return it->second.get();
  auto file = resources_->Locate(path, {".ogg", ".wav"});
  if (!file) return nullptr;
  Mix_Chunk* chunk = Mix_LoadWAV(file->c_str());
  if (!chunk) log_->Error("Audio: cannot read " + file->string() + ": " + Mix_GetError());
  return clips_.emplace(key, chunk).first->second.get();
}

void MixerAudio::StartClip(std::string_view path, float volume) {
  if (!open_) return;
  if (Mix_Chunk* chunk = Clip(path)) {
    Mix_VolumeChunk(chunk, MixVolume(volume));
    Mix_PlayChannel(-1, chunk, 0);
  }
}

void MixerAudio::StartMusic(std::string_view path, float volume) {
  if (!open_) return;
  auto file = resources_->Locate(path, {".ogg", ".wav"});
  if (!file) return;
  music_.reset(Mix_LoadMUS(file->c_str()));
  if (!music_) {
    log_->Error("Audio: cannot read " + file->string() + ": " + Mix_GetError());
    return;
  }
  Mix_VolumeMusic(MixVolume(volume));
  Mix_PlayMusic(music_.get(), -1);
}

void MixerAudio::HaltMusic() {
  if (!open_) return;
  Mix_HaltMusic();
  music_.reset();
}

}  // namespace qv
