#pragma once
// What a PNG file's first chunks say without decoding its pixels: its size,
// and whether it can hold a pixel that is not fully opaque.

#include <filesystem>
#include <optional>
#include <string>

namespace qv {

struct PngHeader {
  int width = 0;
  int height = 0;
  // No alpha channel and no transparency table. The baker writes a picture
  // whose every pixel is opaque this way, so for baked pictures the header
  // says exactly what a scan of the pixels would.
  bool opaque = false;
};

// Nothing, with the reason in `problem`, when the file is not a readable PNG.
std::optional<PngHeader> ReadPngHeader(const std::filesystem::path& file, std::string& problem);

}  // namespace qv
