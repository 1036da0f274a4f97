#include "assetgen/PngFile.h"

#include <SDL_image.h>

namespace qv::assetgen {
namespace {

// A write-only SDL stream that appends to a byte vector, so a picture can be
// compared with the file on disk before anything is written.
std::vector<std::uint8_t>& Sink(SDL_RWops* stream) {
  return *static_cast<std::vector<std::uint8_t>*>(stream->hidden.unknown.data1);
}

Sint64 SinkSize(SDL_RWops* stream) { return static_cast<Sint64>(Sink(stream).size()); }
Sint64 SinkSeek(SDL_RWops* stream, Sint64 offset, int whence) {
  // Only "where am I" is answerable for an append-only stream.
  return offset == 0 && whence != RW_SEEK_SET ? SinkSize(stream) : -1;
}
size_t SinkRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
size_t SinkWrite(SDL_RWops* stream, const void* data, size_t size, size_t count) {
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  Sink(stream).insert(Sink(stream).end(), bytes, bytes + size * count);
  return count;
}
int SinkClose(SDL_RWops* stream) {
  SDL_FreeRW(stream);
  return 0;
}

}  // namespace

SurfacePtr ToSurface(const Image& image) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) return surface;
  auto* base = static_cast<std::uint8_t*>(surface->pixels);
  for (int y = 0; y < image.height; ++y) {
    std::uint8_t* row = base + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    for (int x = 0; x < image.width; ++x) {
      const Rgba c = Unpremultiply(image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                                                static_cast<std::size_t>(x)]);
      std::uint8_t* px = row + static_cast<std::ptrdiff_t>(x) * 4;
      px[0] = ToByte(c.r);
      px[1] = ToByte(c.g);
      px[2] = ToByte(c.b);
      px[3] = ToByte(c.a);
    }
  }
  return surface;
}

std::optional<std::vector<std::uint8_t>> EncodePng(SDL_Surface* surface) {
  if (surface == nullptr) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  SDL_RWops* stream = SDL_AllocRW();
  if (stream == nullptr) return std::nullopt;
  stream->type = SDL_RWOPS_UNKNOWN;
  stream->size = SinkSize;
  stream->seek = SinkSeek;
  stream->read = SinkRead;
  stream->write = SinkWrite;
  stream->close = SinkClose;
  stream->hidden.unknown.data1 = &bytes;
  if (IMG_SavePNG_RW(surface, stream, 1) != 0) return std::nullopt;
  return bytes;
}

}  // namespace qv::assetgen
