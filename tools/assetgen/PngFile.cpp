/*
 * Converts the float canvas to an 8-bit surface and encodes such a surface as PNG bytes in memory.
 * EncodePng describes the picture as up to three PngLayouts, passes each to Write under two filter
 * settings and keeps the shortest result. Write drives libpng, whose callbacks share one
 * WriteState: Append gathers the output there and OnError leaves its message there. Pixels are
 * read as four bytes in r, g, b, a order, so the surface must have the format ToSurface creates.
 */
#include "assetgen/PngFile.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstring>
#include <map>

namespace qv::assetgen {
namespace {

using Color = std::array<std::uint8_t, 4>;  // r, g, b, a

// The picture in the form it is written: one row of samples per line, at
// `bitDepth` bits each, and the palette for a palette picture.
struct PngLayout {
  int colorType = PNG_COLOR_TYPE_RGBA;
  int bitDepth = 8;
  std::vector<Color> palette;
  std::vector<std::vector<std::uint8_t>> rows;
};

// Steps between rows by `pitch`, since SDL may pad a row beyond 4 * w bytes. Neither the
// coordinates nor the pixel format are checked here.
Color PixelAt(const SDL_Surface& rgba, int x, int y) {
  const auto* p = static_cast<const std::uint8_t*>(rgba.pixels) + static_cast<std::ptrdiff_t>(y) * rgba.pitch + 4 * x;
  return {p[0], p[1], p[2], p[3]};
}

// The colours in use, or nothing past 256. Translucent ones first, so the
// transparency table stops where the opaque colours begin.
std::optional<std::vector<Color>> PaletteOf(const SDL_Surface& rgba) {
  // The map sorts by r, g, b, a, so the palette depends on which colours occur and not on where
  // they first appear. The int is only a filler.
  std::map<Color, int> seen;
  for (int y = 0; y < rgba.h; ++y) {
    for (int x = 0; x < rgba.w; ++x) {
      seen.emplace(PixelAt(rgba, x, y), 0);
      // Tested after the insert: 256 colours pass, and the 257th ends the scan at once.
      if (seen.size() > 256) return std::nullopt;
    }
  }
  std::vector<Color> palette;
  for (const auto& [color, unused] : seen) palette.push_back(color);
  std::stable_partition(palette.begin(), palette.end(), [](const Color& c) { return c[3] != 255; });
  return palette;
}

// The same palette by lightness (translucent colours still first), so a
// gradient's neighbouring pixels get neighbouring indices and filtered rows
// hold small differences.
std::vector<Color> ByLightness(std::vector<Color> palette) {
  // Integer weights summing to 1000 keep the comparison exact; white gives 255000, well within an
  // int.
  auto lightness = [](const Color& c) { return 299 * c[0] + 587 * c[1] + 114 * c[2]; };
  std::stable_sort(palette.begin(), palette.end(),
                   [&](const Color& a, const Color& b) { return lightness(a) < lightness(b); });
  // The sort mixes opaque and translucent colours, so they are parted again. Write needs this
  // order, because it matches alphas to palette entries by position alone.
  std::stable_partition(palette.begin(), palette.end(), [](const Color& c) { return c[3] != 255; });
  return palette;
}

// `palette` must hold each colour of the surface, or index.at() throws. Any order will do, since
// the indices are taken from the palette as passed.
PngLayout PaletteLayout(const SDL_Surface& rgba, std::vector<Color> palette) {
  PngLayout layout;
  layout.colorType = PNG_COLOR_TYPE_PALETTE;
  const std::size_t count = palette.size();
  // PNG allows only 1, 2, 4 or 8 bits for a palette index, so 5 colours already take 4 bits.
  layout.bitDepth = count <= 2 ? 1 : count <= 4 ? 2 : count <= 16 ? 4 : 8;
  std::map<Color, std::uint8_t> index;
  for (std::size_t i = 0; i < count; ++i) index.emplace(palette[i], static_cast<std::uint8_t>(i));
  const int perByte = 8 / layout.bitDepth;
  for (int y = 0; y < rgba.h; ++y) {
    // Rounded up to whole bytes: 5 pixels at 2 bits need (5 + 3) / 4 = 2 bytes. The bits left over
    // stay zero.
    std::vector<std::uint8_t> row(static_cast<std::size_t>((rgba.w + perByte - 1) / perByte), 0);
    for (int x = 0; x < rgba.w; ++x) {
      // PNG puts the leftmost pixel in the highest bits. At 2 bits a pixel, x = 0 shifts by 6, x =
      // 1 by 4 and x = 3 by 0; x = 4 starts the next byte at 6 again.
      const int shift = 8 - layout.bitDepth * (x % perByte + 1);
      row[static_cast<std::size_t>(x / perByte)] |= static_cast<std::uint8_t>(index.at(PixelAt(rgba, x, y)) << shift);
    }
    layout.rows.push_back(std::move(row));
  }
  layout.palette = std::move(palette);
  return layout;
}

PngLayout TrueColorLayout(const SDL_Surface& rgba) {
  // A single pixel with alpha below 255 settles the matter and stops both loops; alpha is dropped
  // only when it carries nothing.
  bool opaque = true;
  for (int y = 0; y < rgba.h && opaque; ++y) {
    for (int x = 0; x < rgba.w && opaque; ++x) opaque = PixelAt(rgba, x, y)[3] == 255;
  }
  PngLayout layout;
  layout.colorType = opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA;
  const int channels = opaque ? 3 : 4;
  for (int y = 0; y < rgba.h; ++y) {
    std::vector<std::uint8_t> row;
    row.reserve(static_cast<std::size_t>(rgba.w * channels));
    for (int x = 0; x < rgba.w; ++x) {
      const Color c = PixelAt(rgba, x, y);
      row.insert(row.end(), c.begin(), c.begin() + channels);
    }
    layout.rows.push_back(std::move(row));
  }
  return layout;
}

// Reached from C callbacks through a void pointer, so it must outlive the libpng write struct.
struct WriteState {
  std::vector<std::uint8_t> bytes;
  char message[200] = {};
};

// libpng delivers the file in many pieces, in order, so each is appended to what is already there.
void Append(png_structp png, png_bytep data, png_size_t size) {
  auto* state = static_cast<WriteState*>(png_get_io_ptr(png));
  state->bytes.insert(state->bytes.end(), data, data + size);
}
void Flush(png_structp) {}
// libpng requires that an error handler never return, hence the jump back to setjmp in Write. At
// most 199 characters are copied into the zeroed array, so the message stays terminated.
void OnError(png_structp png, png_const_charp message) {
  auto* state = static_cast<WriteState*>(png_get_error_ptr(png));
  std::strncpy(state->message, message, sizeof state->message - 1);
  png_longjmp(png, 1);
}
// An empty handler keeps libpng from printing its warnings to stderr.
void OnWarning(png_structp, png_const_charp) {}

// One encoding of the layout with the given row filters. Everything with a
// destructor is made before the jump point, so the jump skips none.
bool Write(const PngLayout& layout, int width, int height, int filters, WriteState& state) {
  std::vector<png_color> colors;
  std::vector<png_byte> alphas;
  for (const Color& c : layout.palette) {
    colors.push_back({c[0], c[1], c[2]});
    // Only the leading translucent entries get an alpha; PNG takes palette entries beyond the end
    // of the table as opaque.
    if (c[3] != 255) alphas.push_back(c[3]);
  }
  std::vector<png_const_bytep> rows;
  for (const auto& row : layout.rows) rows.push_back(row.data());

  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &state, OnError, OnWarning);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  // setjmp returns 0 when first called and 1 when OnError jumps back, so this branch cleans up
  // both after a failed creation and after any later libpng error.
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &state, Append, Flush);
  png_set_compression_level(png, 9);
  png_set_compression_mem_level(png, 9);
  // With PNG_ALL_FILTERS libpng picks a filter for each row by itself; PNG_FILTER_NONE leaves the
  // rows as they are.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, filters);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), layout.bitDepth,
               layout.colorType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
  // A true colour layout has an empty palette, so it gets neither table.
  if (!colors.empty()) png_set_PLTE(png, info, colors.data(), static_cast<int>(colors.size()));
  if (!alphas.empty()) png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
  png_write_info(png, info);
  // The rows go out as they stand: libpng is not asked to pack pixels, which is why PaletteLayout
  // has already packed them to `bitDepth`. The cast only satisfies the signature.
  png_write_rows(png, const_cast<png_bytepp>(rows.data()), static_cast<png_uint_32>(rows.size()));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

SurfacePtr ToSurface(const Image& image) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32));
  // When SDL cannot create the surface, the caller gets the empty handle and must test for it.
  if (!surface) return surface;
  auto* base = static_cast<std::uint8_t*>(surface->pixels);
  for (int y = 0; y < image.height; ++y) {
    std::uint8_t* row = base + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    for (int x = 0; x < image.width; ++x) {
      // The canvas stores colour multiplied by alpha while PNG stores it straight, so the
      // multiplication is undone before rounding to bytes.
      const Rgba c = Unpremultiply(image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                                                static_cast<std::size_t>(x)]);
      std::uint8_t* px = row + static_cast<std::ptrdiff_t>(x) * 4;
      px[0] = ToByte(c.r);
      px[1] = ToByte(c.g);
      px[2] = ToByte(c.b);
      px[3] = ToByte(c.a);
    }
  }
  return surface;
}

std::optional<std::vector<std::uint8_t>> EncodePng(const SDL_Surface& rgba, std::string* problem) {
  std::vector<PngLayout> layouts;
  if (const auto palette = PaletteOf(rgba)) {
    layouts.push_back(PaletteLayout(rgba, *palette));
    layouts.push_back(PaletteLayout(rgba, ByLightness(*palette)));
  }
  layouts.push_back(TrueColorLayout(rgba));
  // Which form and which row filters compress best depends on the picture:
  // flat areas favour a palette unfiltered, smooth gradients filtered rows.
  std::optional<std::vector<std::uint8_t>> best;
  for (const PngLayout& layout : layouts) {
    for (const int filters : {PNG_FILTER_NONE, PNG_ALL_FILTERS}) {
      // A fresh state for each attempt, or the bytes of one encoding would run on into the next.
      WriteState state;
      // One failed attempt gives up the whole encoding, even if an earlier one succeeded.
      if (!Write(layout, rgba.w, rgba.h, filters, state)) {
        if (problem) *problem = state.message;
        return std::nullopt;
      }
      // On equal sizes the earlier attempt stays, so the choice is the same on each run.
      if (!best || state.bytes.size() < best->size()) best = std::move(state.bytes);
    }
  }
  return best;
}

}  // namespace qv::assetgen
