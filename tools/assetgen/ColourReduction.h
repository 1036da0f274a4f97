#pragma once
// Fewer colours for a smaller file: a picture of gradients, soft shadows and
// anti-aliased edges has thousands of colours that differ by a step or two;
// kept to a few hundred it compresses far better, and a writer can store it
// with a palette.

#include <SDL.h>

namespace qv::assetgen {

// Reduces an RGBA32 surface (straight alpha) to at most `most` colours
// (4 to 256) by median cut: the box of colours whose pixels stray most from
// its mean is split at the pixel-weighted median of the channel that strays
// most, until there are enough boxes, and every pixel takes its box's mean.
// Fully opaque and fully transparent pixels stay so. A surface with no more
// colours than that is left as it is.
void ReduceColours(SDL_Surface& rgba, int most);

}  // namespace qv::assetgen
