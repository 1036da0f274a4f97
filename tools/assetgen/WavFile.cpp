#include "assetgen/WavFile.h"

#include <string_view>

namespace qv::assetgen {
namespace {

// RIFF is little-endian whatever the machine.
void Put(std::vector<std::uint8_t>& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void PutTag(std::vector<std::uint8_t>& bytes, std::string_view tag) {
  for (const char c : tag) bytes.push_back(static_cast<std::uint8_t>(c));
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(std::span<const std::int16_t> samples, int rate) {
  constexpr std::uint32_t kHeader = 44;
  const auto data = static_cast<std::uint32_t>(samples.size() * 2);
  std::vector<std::uint8_t> bytes;
  bytes.reserve(kHeader + data);
  PutTag(bytes, "RIFF");
  Put(bytes, kHeader - 8 + data, 4);
  PutTag(bytes, "WAVE");
  PutTag(bytes, "fmt ");
  Put(bytes, 16, 4);       // size of the format block
  Put(bytes, 1, 2);        // PCM
  Put(bytes, 1, 2);        // mono
  Put(bytes, static_cast<std::uint32_t>(rate), 4);
  Put(bytes, static_cast<std::uint32_t>(rate) * 2, 4);  // bytes a second
  Put(bytes, 2, 2);        // bytes a frame
  Put(bytes, 16, 2);       // bits a sample
  PutTag(bytes, "data");
  Put(bytes, data, 4);
  for (const std::int16_t sample : samples) Put(bytes, static_cast<std::uint16_t>(sample), 2);
  return bytes;
}

}  // namespace qv::assetgen
