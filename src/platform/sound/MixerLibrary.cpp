/*
 * Opens the SDL2_mixer shared library at run time and fills a table of function pointers from it.
 * LoadOnce opens the library and resolves each pointer through Find, which notes the first name it
 * cannot resolve. Load keeps that result in a static, so a failure is remembered like a success.
 */
#include "platform/sound/MixerLibrary.h"

#include <SDL.h>

namespace qv {
namespace {

#if defined(__ANDROID__)
constexpr const char* kLibraryFile = "libSDL2_mixer.so";
#else
constexpr const char* kLibraryFile = "libSDL2_mixer-2.0.so.0";
#endif

struct Loaded {
  MixerLibrary calls;
  std::string problem;  // empty when every call was found
};

template <typename Call>
bool Find(void* library, const char* name, Call& call, std::string& problem) {
  call = reinterpret_cast<Call>(SDL_LoadFunction(library, name));
  // Only the first missing call is named; once the text is set, later misses leave it alone but
  // still null their own pointers.
  if (!call && problem.empty()) problem = std::string("no ") + name + " in " + kLibraryFile;
  return call != nullptr;
}

Loaded LoadOnce() {
  Loaded loaded;
  void* library = SDL_LoadObject(kLibraryFile);
  if (!library) {
    loaded.problem = SDL_GetError();
    return loaded;
  }
  MixerLibrary& m = loaded.calls;
  std::string& p = loaded.problem;
  Find(library, "Mix_Init", m.Init, p);
  Find(library, "Mix_Quit", m.Quit, p);
  Find(library, "Mix_OpenAudio", m.OpenAudio, p);
  Find(library, "Mix_CloseAudio", m.CloseAudio, p);
  Find(library, "Mix_LoadWAV_RW", m.LoadWAV_RW, p);
  Find(library, "Mix_FreeChunk", m.FreeChunk, p);
  Find(library, "Mix_VolumeChunk", m.VolumeChunk, p);
  Find(library, "Mix_PlayChannelTimed", m.PlayChannelTimed, p);
  Find(library, "Mix_HaltChannel", m.HaltChannel, p);
  Find(library, "Mix_LoadMUS", m.LoadMUS, p);
  Find(library, "Mix_FreeMusic", m.FreeMusic, p);
  Find(library, "Mix_VolumeMusic", m.VolumeMusic, p);
  Find(library, "Mix_PlayMusic", m.PlayMusic, p);
  Find(library, "Mix_HaltMusic", m.HaltMusic, p);
  // After this the pointers already found are dangling, so Load must hand out null rather than a
  // partly filled table.
  if (!p.empty()) SDL_UnloadObject(library);
  return loaded;
}

}  // namespace

const MixerLibrary* MixerLibrary::Load(std::string& problem) {
  static const Loaded loaded = LoadOnce();
  problem = loaded.problem;
  return loaded.problem.empty() ? &loaded.calls : nullptr;
}

}  // namespace qv
