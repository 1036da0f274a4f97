#pragma once
// PNG files to pixels and back, through libpng. Pixels are RGBA32: the bytes
// red, green, blue, alpha in that order, whatever the file's own layout
// (grey, palette, transparency table, with or without alpha).

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/resources/SpritePixels.h"

namespace qv {

// Decodes the file into `pixels`, rows `pitch` bytes apart, which must hold
// width x height pixels: the size its header gave. False with the reason in
// `problem` when the file cannot be decoded or is not of that size.
bool DecodePng(const std::filesystem::path& file, int width, int height, void* pixels, int pitch,
               std::string& problem);

// The whole file, at the size its header gives; none, with the reason in
// `problem`, when it cannot be decoded. Touches nothing but the file and the
// memory it returns (no SDL), so any thread may call it.
std::optional<RgbaPicture> DecodePngFile(const std::filesystem::path& file, std::string& problem);

// Writes the surface (any 32-bit RGB format) as a PNG file; false with the
// reason in `problem`.
bool WritePng(SDL_Surface& surface, const std::filesystem::path& file, std::string& problem);

}  // namespace qv
