#pragma once
// How large a text may be set to fit a box, from the size of its ink.

namespace qv::assetgen {

// The ink of the text measured `inkWidth` by `inkHeight` pixels at point size
// `measuredAt`; ink scales with the point size. Returns the largest whole point
// size whose ink fits `boxWidth` by `boxHeight`, at least 1.
int FitPointSize(float inkWidth, float inkHeight, int measuredAt, float boxWidth, float boxHeight);

}  // namespace qv::assetgen
