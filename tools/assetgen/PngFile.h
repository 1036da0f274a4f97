#pragma once
// Turning a canvas into PNG bytes without waste: a palette (with the fewest
// bits a pixel, its colours in two orders) where the picture has at most 256
// colours, and three channels where it is opaque, four otherwise; zlib's best
// compression of each form with unfiltered and with adaptively filtered rows,
// keeping the smallest. Lossless: the pixels read back are exactly the
// canvas's. The same canvas gives the same bytes.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "assetgen/Raster.h"
#include "assetgen/SdlHandles.h"

namespace qv::assetgen {

// An RGBA32 surface with straight alpha.
SurfacePtr ToSurface(const Image& image);
// Nothing, with the reason in `problem`, when libpng fails.
std::optional<std::vector<std::uint8_t>> EncodePng(const SDL_Surface& rgba, std::string* problem = nullptr);

}  // namespace qv::assetgen
