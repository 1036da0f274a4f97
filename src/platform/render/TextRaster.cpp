/*
 * Turns laid-out text into white surfaces whose alpha channel carries the glyph shapes.
 * RasteriseText breaks the text into lines, measures them to size the block, then draws each line
 * into the fill and, when an outline font is given, into a larger outline block. Breaking,
 * measuring and drawing share one rule: without letter spacing a line goes to SDL_ttf whole,
 * otherwise it is taken one code point at a time. Changing that rule in one place alone would make
 * lines drift from their measured widths.
 */
#include "platform/render/TextRaster.h"

#include <algorithm>
#include <vector>

#include "platform/render/Utf8.h"

namespace qv {
namespace {

constexpr SDL_Color kWhite{255, 255, 255, 255};

// A coarse threshold: everything from U+2E80 up counts, so emoji, for one, also allow a break on
// either side.
bool IsCjk(char32_t cp) { return cp >= 0x2E80; }

// A glyph whose metrics cannot be read counts as zero wide, both when measuring and when moving
// the pen.
int Advance(TTF_Font& font, char32_t cp) {
  int advance = 0;
  if (TTF_GlyphMetrics32(&font, cp, nullptr, nullptr, nullptr, nullptr, &advance) != 0) return 0;
  return advance;
}

int LineWidth(TTF_Font& font, std::u32string_view line, int spacing) {
  if (line.empty()) return 0;
  if (spacing == 0) {
    int w = 0;
    TTF_SizeUTF8(&font, EncodeUtf8(line).c_str(), &w, nullptr);
    return w;
  }
  int w = 0;
  for (char32_t cp : line) w += Advance(font, cp);
  // Spacing goes between characters only: three glyphs 10 wide with spacing 2 give 30 + 2 * 2 =
  // 34. The check for an empty line above keeps size() - 1 from wrapping round.
  return w + spacing * static_cast<int>(line.size() - 1);
}

// Splits at line breaks, then greedily at spaces (or between CJK characters)
// where a line would pass the wrap width.
std::vector<std::u32string> BreakLines(TTF_Font& font, const TextLayout& layout) {
  std::vector<std::u32string> lines;
  std::u32string_view rest = layout.text;
  while (true) {
    // Without a line break, end is npos and the paragraph is all that remains. Empty text still
    // gives one empty line, so the result has at least one entry, which the block height in
    // RasteriseText relies on.
    const size_t end = rest.find(U'\n');
    std::u32string_view paragraph = rest.substr(0, end);
    while (layout.wrapWidth > 0 && LineWidth(font, paragraph, layout.letterSpacing) > layout.wrapWidth) {
      size_t cut = 0;
      for (size_t i = 1; i < paragraph.size(); ++i) {
        const bool breakable = paragraph[i] == U' ' || IsCjk(paragraph[i]) || IsCjk(paragraph[i - 1]);
        if (!breakable) continue;
        // The first break is taken even when it is too wide, so an overlong first word gets a line
        // of its own. With a wrap width of 50 and breaks at widths 30, 45 and 60, the third ends
        // the search and cut stays at 45.
        if (LineWidth(font, paragraph.substr(0, i), layout.letterSpacing) > layout.wrapWidth && cut > 0) break;
        cut = i;
      }
      if (cut == 0) break;  // one word wider than the line: let it overflow
      lines.emplace_back(paragraph.substr(0, cut));
      // cut is at least 1 here, so the paragraph shrinks on each round and the loop ends.
      paragraph.remove_prefix(cut);
      while (!paragraph.empty() && paragraph.front() == U' ') paragraph.remove_prefix(1);
    }
    lines.emplace_back(paragraph);
    if (end == std::u32string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return lines;
}

SurfacePtr BlankBlock(int w, int h) {
  SurfacePtr block(SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32, SDL_PIXELFORMAT_ARGB8888));
  // Clear pixels are white too, so smoothing between neighbouring pixels cannot bring in a dark
  // edge.
  if (block) SDL_FillRect(block.get(), nullptr, SDL_MapRGBA(block->format, 255, 255, 255, 0));
  return block;
}

// Adds a white glyph image onto the block, keeping the stronger coverage
// where glyphs overlap.
void Stamp(SDL_Surface& block, SDL_Surface* glyphs, int x, int y) {
  if (!glyphs) return;
  SurfacePtr own;
  // The loop below reads whole 32-bit pixels with alpha in the top byte, so other formats are
  // converted first; own keeps that copy alive until the end.
  if (glyphs->format->format != SDL_PIXELFORMAT_ARGB8888) {
    own.reset(SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!own) return;
    glyphs = own.get();
  }
  for (int row = 0; row < glyphs->h; ++row) {
    const int ty = y + row;
    if (ty < 0 || ty >= block.h) continue;
    const auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(glyphs->pixels) + row * glyphs->pitch);
    auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(block.pixels) + ty * block.pitch);
    for (int col = 0; col < glyphs->w; ++col) {
      const int tx = x + col;
      if (tx < 0 || tx >= block.w) continue;
      // An alpha of 0x40 stamped over 0x80 leaves 0x80FFFFFF: overlaps neither add up nor wear
      // away.
      const Uint32 a = std::max(src[col] >> 24, dst[tx] >> 24);
      dst[tx] = (a << 24) | 0x00FFFFFFu;
    }
  }
}

// Draws one line with its left edge at x; glyph by glyph when spaced.
void DrawLine(SDL_Surface& block, TTF_Font& font, TTF_Font& advanceFont, std::u32string_view line, int spacing, int x,
              int y) {
  if (line.empty()) return;
  if (spacing == 0) {
    SurfacePtr glyphs(TTF_RenderUTF8_Blended(&font, EncodeUtf8(line).c_str(), kWhite));
    Stamp(block, glyphs.get(), x, y);
    return;
  }
  for (char32_t cp : line) {
    // A glyph that cannot be rendered is skipped by Stamp, but the pen still moves on by its
    // advance.
    SurfacePtr glyph(TTF_RenderGlyph32_Blended(&font, cp, kWhite));
    Stamp(block, glyph.get(), x, y);
    x += Advance(advanceFont, cp) + spacing;
  }
}

}  // namespace

// Both blocks are laid out with the fill font's widths and line skip; outlineFont supplies only
// shapes, and without it the outline stays null.
TextBitmap RasteriseText(TTF_Font& font, TTF_Font* outlineFont, int outlineWidth, const TextLayout& layout) {
  const std::vector<std::u32string> lines = BreakLines(font, layout);
  std::vector<int> widths;
  int blockWidth = 0;
  for (const auto& line : lines) {
    widths.push_back(LineWidth(font, line, layout.letterSpacing));
    blockWidth = std::max(blockWidth, widths.back());
  }
  const int skip = TTF_FontLineSkip(&font);
  // The last line needs the full font height, not the skip: three lines with skip 20 and height 24
  // take 2 * 20 + 24 = 64.
  const int blockHeight = skip * static_cast<int>(lines.size() - 1) + TTF_FontHeight(&font);

  TextBitmap bitmap;
  bitmap.fill = BlankBlock(blockWidth, blockHeight);
  if (outlineFont) bitmap.outline = BlankBlock(blockWidth + 2 * outlineWidth, blockHeight + 2 * outlineWidth);
  for (size_t i = 0; i < lines.size(); ++i) {
    const int free = blockWidth - widths[i];
    const int x = layout.align == LineAlign::Left ? 0 : layout.align == LineAlign::Right ? free : free / 2;
    const int y = skip * static_cast<int>(i);
    if (bitmap.fill) DrawLine(*bitmap.fill, font, font, lines[i], layout.letterSpacing, x, y);
    // The outline face's glyphs are wider by the outline on each side, so
    // drawn at the same pen position they sit centred on the fill's.
    if (bitmap.outline) DrawLine(*bitmap.outline, *outlineFont, font, lines[i], layout.letterSpacing, x, y);
  }
  return bitmap;
}

}  // namespace qv
