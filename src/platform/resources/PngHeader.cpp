/*
 * Finds a PNG's size and opacity by walking its chunks and stopping at the first tRNS or IDAT, so
 * no pixel data is decompressed. The stream position carries the state: each pass must leave it at
 * the start of the next chunk, past the data and the four-byte check sum.
 */
#include "platform/resources/PngHeader.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace qv {
namespace {

constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr int kMaxSide = 1 << 15;  // far above any picture of the game; guards the sums below

// Bytes are widened before the shift, as a high byte of 0x80 or more would not fit a signed int.
// 00 00 01 02 gives 258.
std::uint32_t BigEndian(const unsigned char* p) {
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | std::uint32_t{p[3]};
}

}  // namespace

std::optional<PngHeader> ReadPngHeader(const std::filesystem::path& file, std::string& problem) {
  std::ifstream in(file, std::ios::binary);
  std::array<unsigned char, 8> signature{};
  if (!in.read(reinterpret_cast<char*>(signature.data()), signature.size()) || signature != kSignature) {
    problem = "not a PNG file";
    return std::nullopt;
  }
  PngHeader header;
  bool alphaChannel = false;
  // Chunks up to the first pixel data: IHDR first, then PLTE and tRNS if any.
  for (bool first = true;; first = false) {
    unsigned char chunk[8];
    if (!in.read(reinterpret_cast<char*>(chunk), sizeof chunk)) {
      problem = "the PNG file ends before its pixels";
      return std::nullopt;
    }
    const std::uint32_t length = BigEndian(chunk);
    const std::string type(reinterpret_cast<const char*>(chunk + 4), 4);
    // IHDR must come first and only once, and its length must match the 13-byte buffer below.
    if (first != (type == "IHDR") || (first && length != 13)) {
      problem = "the PNG file does not begin with its header";
      return std::nullopt;
    }
    if (type == "IHDR") {
      unsigned char ihdr[13];
      if (!in.read(reinterpret_cast<char*>(ihdr), sizeof ihdr)) break;
      const std::uint32_t width = BigEndian(ihdr);
      const std::uint32_t height = BigEndian(ihdr + 4);
      if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) {
        problem = "a PNG size of " + std::to_string(width) + "x" + std::to_string(height);
        return std::nullopt;
      }
      header.width = static_cast<int>(width);
      header.height = static_cast<int>(height);
      const unsigned char colorType = ihdr[9];
      alphaChannel = colorType == 4 || colorType == 6;  // grey or colour with alpha
      in.seekg(4, std::ios::cur);                        // the chunk's check sum
      continue;
    }
    if (type == "tRNS" || type == "IDAT") {
      // tRNS comes before IDAT, so reaching IDAT first settles that there is none. A palette
      // picture with PLTE then IDAT is opaque; with tRNS between them it is not.
      header.opaque = !alphaChannel && type == "IDAT";
      return header;
    }
    // Widened before adding 4, so a length near the 32-bit limit does not wrap.
    in.seekg(static_cast<std::streamoff>(length) + 4, std::ios::cur);
  }
  problem = "the PNG file ends inside its header";
  return std::nullopt;
}

}  // namespace qv
