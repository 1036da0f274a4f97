#pragma once
// Reading baked pictures back for checks on what the build made.

#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "assetgen/Color.h"
#include "assetgen/SdlHandles.h"

namespace qv::assetgen {

inline std::string Hex(Rgba c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", ToByte(c.r), ToByte(c.g), ToByte(c.b));
  return text;
}

// Straight-alpha pixels of a PNG, row by row.
struct Pixels {
  int width = 0, height = 0;
  std::vector<Rgba> at;
  const Rgba& operator()(int x, int y) const { return at[static_cast<std::size_t>(y * width + x)]; }
};

inline std::optional<Pixels> ReadPng(const std::filesystem::path& file) {
  const SurfacePtr loaded(IMG_Load(file.string().c_str()));
  if (!loaded) return std::nullopt;
  const SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return std::nullopt;
  Pixels pixels{rgba->w, rgba->h, {}};
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) {
      const std::uint8_t* p = row + 4 * x;
      pixels.at.push_back({p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f});
    }
  }
  return pixels;
}

// Each channel's median, opaque: a colour that a lone speck or a thin edge does not move.
inline Rgba ChannelMedian(std::vector<Rgba> colours) {
  auto median = [&](float Rgba::*channel) {
    std::nth_element(colours.begin(), colours.begin() + static_cast<std::ptrdiff_t>(colours.size() / 2), colours.end(),
                     [&](const Rgba& a, const Rgba& b) { return a.*channel < b.*channel; });
    return colours[colours.size() / 2].*channel;
  };
  return {median(&Rgba::r), median(&Rgba::g), median(&Rgba::b), 1};
}

}  // namespace qv::assetgen
