#pragma once

// The library's own file callbacks are static data in its header; the game
// opens files by name and needs none of them.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <string>

namespace qv {

// The Ogg Vorbis decoder, loaded when sound starts rather than when the
// program does, so start-up links nothing for it. Only the calls the game
// makes are looked up. Loaded once a process and kept until it ends, as SDL
// itself is.
struct VorbisLibrary {
  decltype(&ov_fopen) Open = nullptr;
  decltype(&ov_info) Info = nullptr;
  decltype(&ov_pcm_total) PcmTotal = nullptr;
  decltype(&ov_read) Read = nullptr;
  decltype(&ov_clear) Clear = nullptr;

  // The library with every call found; null, with the reason in `problem`,
  // when it or one of its calls is missing (asked again, the same answer).
  static const VorbisLibrary* Load(std::string& problem);
};

}  // namespace qv
