/*
 * Hashes a store's contents into a fixed-width hex string. Each entry enters one running 64-bit
 * hash as key, type byte and value, in the order Contents() yields them, so that order must not
 * depend on how the store was written.
 */
#include "platform/storage/PreferenceDigest.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace qv {
namespace {

class Fnv1a {
 public:
  void Add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
      hash_ ^= bytes[i];
      hash_ *= 0x100000001b3ULL;
    }
  }
  // Each part carries its length, so no two lists of parts run together.
  void AddPart(const void* data, std::size_t size) {
    // Widened to 64 bits so that a build with a narrower size_t still hashes eight length bytes.
    const auto length = static_cast<std::uint64_t>(size);
    Add(&length, sizeof length);
    Add(data, size);
  }
  std::uint64_t hash() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

}  // namespace

std::string ContentDigest(const PreferenceStore& store) {
  Fnv1a fnv;
  for (const auto& [key, value] : store.Contents()) {
    fnv.AddPart(key.data(), key.size());
    // The tag is the alternative's position in the variant, so reordering those types changes the
    // digests.
    const auto type = static_cast<unsigned char>(value.index());
    fnv.Add(&type, 1);
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
      fnv.AddPart(number, sizeof *number);
    } else if (const auto* real = std::get_if<float>(&value)) {
      std::uint32_t bits = 0;  // the number's bits (no bit_cast in the browser build's library)
      std::memcpy(&bits, real, sizeof bits);
      fnv.AddPart(&bits, sizeof bits);
    } else {
      const std::string& text = std::get<std::string>(value);
      fnv.AddPart(text.data(), text.size());
    }
  }
  // Sixteen digits and the terminating null; a small hash is padded with leading zeros.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(fnv.hash()));
  return text;
}

}  // namespace qv
