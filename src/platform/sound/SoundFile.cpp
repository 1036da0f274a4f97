#include "platform/sound/SoundFile.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace qv {
namespace {

// Decoded PCM as it came out of the file.
struct Pcm {
  SDL_AudioFormat format = AUDIO_S16SYS;
  int channels = 1;
  int rate = 0;
  std::vector<std::uint8_t> bytes;
};

std::optional<Pcm> ReadWav(const std::filesystem::path& file, std::string& problem) {
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1, &spec, &buffer, &length)) {
    problem = SDL_GetError();
    return std::nullopt;
  }
  Pcm pcm{spec.format, spec.channels, spec.freq, std::vector<std::uint8_t>(buffer, buffer + length)};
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
  Pcm pcm{AUDIO_S16SYS, info->channels, static_cast<int>(info->rate), {}};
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
    pcm.bytes.insert(pcm.bytes.end(), chunk, chunk + got);
  }
  vorbis->Clear(&ogg);
  if (!problem.empty()) return std::nullopt;
  return pcm;
}

std::optional<Samples> ToMixerFormat(const Pcm& pcm, int rate, std::string& problem) {
  if (pcm.bytes.empty()) return Samples{};
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, pcm.format, static_cast<Uint8>(pcm.channels), pcm.rate, AUDIO_S16SYS, 1, rate) < 0) {
    problem = SDL_GetError();
    return std::nullopt;
  }
  std::vector<std::uint8_t> work(pcm.bytes.size() * static_cast<std::size_t>(cvt.len_mult));
  std::memcpy(work.data(), pcm.bytes.data(), pcm.bytes.size());
  cvt.buf = work.data();
  cvt.len = static_cast<int>(pcm.bytes.size());
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    problem = SDL_GetError();
    return std::nullopt;
  }
  const std::size_t length = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : pcm.bytes.size();
  Samples samples(length / sizeof(std::int16_t));
  std::memcpy(samples.data(), work.data(), samples.size() * sizeof(std::int16_t));
  return samples;
}

bool IsOgg(const std::filesystem::path& file) { return file.extension() == ".ogg"; }

}  // namespace

std::optional<Samples> ReadSoundFile(const std::filesystem::path& file, int rate, const VorbisLibrary* vorbis,
                                     std::string& problem) {
  const std::optional<Pcm> pcm = IsOgg(file) ? ReadOgg(file, vorbis, problem) : ReadWav(file, problem);
  if (!pcm) return std::nullopt;
  return ToMixerFormat(*pcm, rate, problem);
}

}  // namespace qv
