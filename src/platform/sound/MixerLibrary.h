#pragma once

#include <SDL_mixer.h>

#include <string>

namespace qv {

// SDL2_mixer, loaded when the game first opens sound rather than when the
// program starts: the mixer brings its codec libraries with it, dozens of
// them, and loading them before the first frame would hold that frame back.
// Only the calls the game makes are looked up. Loaded once a process and
// kept until it ends, as SDL itself is.
struct MixerLibrary {
  decltype(&Mix_Init) Init = nullptr;
  decltype(&Mix_Quit) Quit = nullptr;
  decltype(&Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
  decltype(&Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&Mix_VolumeChunk) VolumeChunk = nullptr;
  decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
  decltype(&Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&Mix_LoadMUS) LoadMUS = nullptr;
  decltype(&Mix_FreeMusic) FreeMusic = nullptr;
  decltype(&Mix_VolumeMusic) VolumeMusic = nullptr;
  decltype(&Mix_PlayMusic) PlayMusic = nullptr;
  decltype(&Mix_HaltMusic) HaltMusic = nullptr;

  // The library with every call found; null, with the reason in `problem`,
  // when it or one of its calls is missing (asked again, the same answer).
  static const MixerLibrary* Load(std::string& problem);
};

}  // namespace qv
