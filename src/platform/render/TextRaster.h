#pragma once

#include <string>

#include "platform/render/SdlHandles.h"
#include "platform/render/Sprite.h"

namespace qv {

enum class LineAlign { Left, Centre, Right };

// What to rasterise: the characters, the extra pixels between characters, the
// width lines wrap at (0: only at line breaks) and how lines line up.
struct TextLayout {
  std::u32string text;
  int letterSpacing = 0;
  int wrapWidth = 0;
  LineAlign align = LineAlign::Centre;
};

// A block of text in white, its shape in the alpha channel, so one texture
// serves every colour. The outline block, when asked for, is larger by the
// outline width on each side and lines up with the fill when drawn that much
// up and to the left of it.
struct TextBitmap {
  SurfacePtr fill;
  SurfacePtr outline;
};

TextBitmap RasteriseText(TTF_Font& font, TTF_Font* outlineFont, int outlineWidth, const TextLayout& layout);

}  // namespace qv
