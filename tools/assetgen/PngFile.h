#pragma once
// Turning a canvas into PNG bytes with SDL_image.

#include <cstdint>
#include <optional>
#include <vector>

#include "assetgen/Raster.h"
#include "assetgen/SdlHandles.h"

namespace qv::assetgen {

// An RGBA32 surface with straight alpha.
SurfacePtr ToSurface(const Image& image);
// Nothing when SDL_image fails (the reason is in SDL_GetError).
std::optional<std::vector<std::uint8_t>> EncodePng(SDL_Surface* surface);

}  // namespace qv::assetgen
