#include "platform/sound/SoundFile.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>

namespace qv {
namespace {

// Decoded PCM as it came out of the file, held in the buffer the mixer's
// samples end up in, so that a sound already in the mixer's format (every
// sound the baker writes) is never copied and one that is not is converted
// in place.
struct Pcm {
  SDL_AudioFormat format = AUDIO_S16SYS;
  int channels = 1;
  int rate = 0;
  std::size_t bytes = 0;
  Samples buffer;  // at least `bytes` long, in bytes

  std::uint8_t* data() { return reinterpret_cast<std::uint8_t*>(buffer.data()); }
  void Reserve(std::size_t total) { buffer.reserve((total + 1) / sizeof(std::int16_t)); }
  void Append(const void* from, std::size_t length) {
    buffer.resize((bytes + length + 1) / sizeof(std::int16_t));
    std::memcpy(data() + bytes, from, length);
    bytes += length;
  }
};

std::optional<Pcm> ReadWav(const std::filesystem::path& file, std::string& problem) {
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1, &spec, &buffer, &length)) {
    problem = SDL_GetError();
    return std::nullopt;
  }
  Pcm pcm{spec.format, spec.channels, spec.freq, 0, {}};
  pcm.Append(buffer, length);
  SDL_FreeWAV(buffer);
  return pcm;
}

std::optional<Pcm> ReadOgg(const std::filesystem::path& file, const VorbisLibrary* vorbis, std::string& problem) {
  if (!vorbis) {
    problem = "no Ogg Vorbis decoder";
    return std::nullopt;
  }
  OggVorbis_File ogg;
  if (vorbis->Open(file.c_str(), &ogg) != 0) {
    problem = "not Ogg Vorbis";
    return std::nullopt;
  }
  const vorbis_info* info = vorbis->Info(&ogg, -1);
  Pcm pcm{AUDIO_S16SYS, info->channels, static_cast<int>(info->rate), 0, {}};
  if (const ogg_int64_t frames = vorbis->PcmTotal(&ogg, -1); frames > 0) {
    pcm.Reserve(static_cast<std::size_t>(frames) * static_cast<std::size_t>(info->channels) * sizeof(std::int16_t));
  }
  constexpr int kBigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
  char chunk[4096];
  int section = 0;
  long got = 0;
  while ((got = vorbis->Read(&ogg, chunk, sizeof chunk, kBigEndian, 2, 1, &section)) != 0) {
    if (got == OV_HOLE) continue;  // a gap in the stream: what follows still plays
    if (got < 0) {
      problem = "damaged Ogg Vorbis data";
      break;
    }
    pcm.Append(chunk, static_cast<std::size_t>(got));
  }
  vorbis->Clear(&ogg);
  if (!problem.empty()) return std::nullopt;
  return pcm;
}

std::optional<Samples> ToMixerFormat(Pcm pcm, int rate, std::string& problem) {
  SDL_AudioCVT cvt;
  const int needed =
      SDL_BuildAudioCVT(&cvt, pcm.format, static_cast<Uint8>(pcm.channels), pcm.rate, AUDIO_S16SYS, 1, rate);
  if (needed < 0) {
    problem = SDL_GetError();
    return std::nullopt;
  }
  if (needed > 0 && pcm.bytes > 0) {
    pcm.buffer.resize((pcm.bytes * static_cast<std::size_t>(cvt.len_mult) + 1) / sizeof(std::int16_t));
    cvt.buf = pcm.data();
    cvt.len = static_cast<int>(pcm.bytes);
    if (SDL_ConvertAudio(&cvt) != 0) {
      problem = SDL_GetError();
      return std::nullopt;
    }
    pcm.bytes = static_cast<std::size_t>(cvt.len_cvt);
  }
  pcm.buffer.resize(pcm.bytes / sizeof(std::int16_t));
  pcm.buffer.shrink_to_fit();  // a no-op when the sound came in the mixer's format
  return std::move(pcm.buffer);
}

bool IsOgg(const std::filesystem::path& file) { return file.extension() == ".ogg"; }

}  // namespace

std::optional<Samples> ReadSoundFile(const std::filesystem::path& file, int rate, const VorbisLibrary* vorbis,
                                     std::string& problem) {
  std::optional<Pcm> pcm = IsOgg(file) ? ReadOgg(file, vorbis, problem) : ReadWav(file, problem);
  if (!pcm) return std::nullopt;
  return ToMixerFormat(std::move(*pcm), rate, problem);
}

}  // namespace qv
