/*
 * Finds the Ogg Vorbis decoder's five calls at run time, or takes them from the linked-in decoder
 * in the browser build. The first Load does the work through LoadOnce; later calls get the same
 * stored table, or null with the same reason.
 */
#include "platform/sound/VorbisLibrary.h"

#include <SDL.h>

namespace qv {
namespace {

#if defined(__ANDROID__)
constexpr const char* kLibraryFile = "libvorbisfile.so";
#else
constexpr const char* kLibraryFile = "libvorbisfile.so.3";
#endif

struct Loaded {
  VorbisLibrary calls;
  std::string problem;  // empty when every call was found
};

// Only the first missing name is reported: later lookups still run but leave `problem` as it is.
template <typename Call>
void Find(void* library, const char* name, Call& call, std::string& problem) {
  call = reinterpret_cast<Call>(SDL_LoadFunction(library, name));
  if (!call && problem.empty()) problem = std::string("no ") + name + " in " + kLibraryFile;
}

Loaded LoadOnce() {
  Loaded loaded;
#ifdef __EMSCRIPTEN__
  // The browser build links the decoder into the game: nothing to load.
  loaded.calls = {&ov_fopen, &ov_info, &ov_pcm_total, &ov_read, &ov_clear};
#else
  void* library = SDL_LoadObject(kLibraryFile);
  if (!library) {
    loaded.problem = SDL_GetError();
    return loaded;
  }
  VorbisLibrary& v = loaded.calls;
  std::string& p = loaded.problem;
  Find(library, "ov_fopen", v.Open, p);
  Find(library, "ov_info", v.Info, p);
  Find(library, "ov_pcm_total", v.PcmTotal, p);
  Find(library, "ov_read", v.Read, p);
  Find(library, "ov_clear", v.Clear, p);
  // Pointers already found go stale here, so Load has to withhold the table whenever `problem` is
  // set.
  if (!p.empty()) SDL_UnloadObject(library);
#endif
  return loaded;
}

}  // namespace

const VorbisLibrary* VorbisLibrary::Load(std::string& problem) {
  static const Loaded loaded = LoadOnce();
  problem = loaded.problem;
  return loaded.problem.empty() ? &loaded.calls : nullptr;
}

}  // namespace qv
